<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>AppLocalizations</name>
        <message numerus="yes">
            <source>%n link(s)</source>
            <comment>category link count</comment>
            <translation>
                <numerusform>1 link</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n category(ies)</source>
            <comment>category subcategory count</comment>
            <translation>
                <numerusform>1 category</numerusform>
                <numerusform>%n categories</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n subcategory(ies)</source>
            <comment>deletion impact</comment>
            <translation>
                <numerusform>1 subcategory</numerusform>
                <numerusform>%n subcategories</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n link(s)</source>
            <comment>deletion impact</comment>
            <translation>
                <numerusform>1 link</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n subcategory(ies) and </source>
            <comment>bulk delete</comment>
            <translation>
                <numerusform>1 subcategory and </numerusform>
                <numerusform>%n subcategories and </numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n link(s)</source>
            <comment>bulk delete</comment>
            <translation>
                <numerusform>1 link</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n duplicate(s)</source>
            <comment>duplicates summary</comment>
            <translation>
                <numerusform>1 duplicate</numerusform>
                <numerusform>%n duplicates</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n extra copy(ies)</source>
            <comment>duplicates summary</comment>
            <translation>
                <numerusform>1 extra copy</numerusform>
                <numerusform>%n extra copies</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n copies</source>
            <comment>duplicate group size</comment>
            <translation>
                <numerusform>%n copies</numerusform>
                <numerusform>%n copies</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n copy(ies)</source>
            <comment>keep one duplicate</comment>
            <translation>
                <numerusform>Delete 1 copy</numerusform>
                <numerusform>Delete %n copies</numerusform>
            </translation>
        </message>
        <message>
            <source>"%1" contains %2 and %3. What would you like to do?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This also moves %1%2 to Trash.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · %2</source>
            <comment>duplicates summary</comment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AppLock</name>
        <message>
            <source>Unlock Quillbox</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Confirm to turn on App Lock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Confirm to turn off App Lock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>App Lock was turned off because this device no longer has a screen lock set up.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Couldn't verify it's you. Try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quillbox is locked</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unlock with your device's biometrics or screen lock.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unlock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Try again</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Account</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Continue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Immediately</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 minute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>5 minutes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>15 minutes</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AppLockSettingsSection</name>
        <message>
            <source>Security</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>App Lock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Require your device's unlock method to open Quillbox</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lock after</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>Main navigation</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>BookmarkImport</name>
        <message numerus="yes">
            <source>%n existing categories will be added to</source>
            <translation>
                <numerusform>%n existing categories will be added to</numerusform>
                <numerusform>%n existing categories will be added to</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n bookmarks are already saved and will be skipped</source>
            <translation>
                <numerusform>%n bookmarks are already saved and will be skipped</numerusform>
                <numerusform>%n bookmarks are already saved and will be skipped</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n bookmarks sit outside any folder and will be skipped</source>
            <translation>
                <numerusform>%n bookmarks sit outside any folder and will be skipped</numerusform>
                <numerusform>%n bookmarks sit outside any folder and will be skipped</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n bookmarks skipped</source>
            <translation>
                <numerusform>%n bookmarks skipped</numerusform>
                <numerusform>%n bookmarks skipped</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n new categories</source>
            <translation>
                <numerusform>%n new categories</numerusform>
                <numerusform>%n new categories</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n new links</source>
            <translation>
                <numerusform>%n new links</numerusform>
                <numerusform>%n new links</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n categories</source>
            <translation>
                <numerusform>%n categories</numerusform>
                <numerusform>%n categories</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n links</source>
            <translation>
                <numerusform>%n links</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message>
            <source>No new categories</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 new category</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no new links</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 new link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 category</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No bookmarks found in that file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There's nothing new to import from that file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import bookmarks?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import browser bookmarks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 and %2 will be added.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 existing category will be added to</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>. Nothing is replaced or deleted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 bookmark is already saved and will be skipped</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 bookmark sits outside any folder and will be skipped</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>. Choose a category instead of the top level to keep them.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Imported %1 and %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 bookmark skipped</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>BulkActions</name>
        <message>
            <source>1 link</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n links</source>
            <translation>
                <numerusform>%n links</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message>
            <source>1 category</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n categories</source>
            <translation>
                <numerusform>%n categories</numerusform>
                <numerusform>%n categories</numerusform>
            </translation>
        </message>
        <message>
            <source>1 subcategory and </source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n subcategories and </source>
            <translation>
                <numerusform>%n subcategories and </numerusform>
                <numerusform>%n subcategories and </numerusform>
            </translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move %1 to…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move here</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete %1?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>They will be moved to Trash.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This also moves %1%2 to Trash.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 item moved</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n items moved</source>
            <translation>
                <numerusform>%n items moved</numerusform>
                <numerusform>%n items moved</numerusform>
            </translation>
        </message>
        <message>
            <source>1 link added to Favorites</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n links added to Favorites</source>
            <translation>
                <numerusform>%n links added to Favorites</numerusform>
                <numerusform>%n links added to Favorites</numerusform>
            </translation>
        </message>
        <message>
            <source>1 link removed from Favorites</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n links removed from Favorites</source>
            <translation>
                <numerusform>%n links removed from Favorites</numerusform>
                <numerusform>%n links removed from Favorites</numerusform>
            </translation>
        </message>
        <message>
            <source>1 item moved to Trash</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n items moved to Trash</source>
            <translation>
                <numerusform>%n items moved to Trash</numerusform>
                <numerusform>%n items moved to Trash</numerusform>
            </translation>
        </message>
        <message>
            <source>Undo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select all</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add to favorites</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove from favorites</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryActions</name>
        <message>
            <source>Something went wrong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Category moved to Trash</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Undo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No link found on the clipboard</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryContentsView</name>
        <message>
            <source>Something went wrong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This category is empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add a link or a subcategory with the + button.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search in this category</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subcategories</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Links</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No results for “%1”</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryDeleteDialog</name>
        <message>
            <source>Delete category?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move contents…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete everything</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryFlows</name>
        <message>
            <source>Move to…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move here</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete category?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" will be moved to Trash.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move contents to…</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryFormController</name>
        <message>
            <source>Name can't be empty</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryFormScreen</name>
        <message>
            <source>Select this folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select parent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit category</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New category</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>None (top level)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Icon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tap to choose</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>None</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Emoji selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Icon selected</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryHeader</name>
        <message>
            <source>Unpin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pin to top</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>More options</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryPickerModel</name>
        <message>
            <source>No folders inside this one</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No available categories</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryPickerPanel</name>
        <message>
            <source>Up one level</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top level</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1, has folders inside</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This isn't a valid destination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryRules</name>
        <message>
            <source>Empty</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryScreen</name>
        <message>
            <source>Create</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add subcategory</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategorySelectionBar</name>
        <message>
            <source>Clear selection</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategorySuggestionChips</name>
        <message>
            <source>Suggested</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CategoryTile</name>
        <message>
            <source>Unpin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pin to top</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pinned</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>More options</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ConfirmDialogHost</name>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CopyLinkButton</name>
        <message>
            <source>Link copied</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Dashboard</name>
        <message>
            <source>Recently opened</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Most used</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recent categories</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Duplicates</name>
        <message>
            <source>0 duplicates</source>
            <comment>zero form</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 duplicate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2 duplicates</source>
            <comment>two form</comment>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n duplicates</source>
            <translation>
                <numerusform>%n duplicates</numerusform>
                <numerusform>%n duplicates</numerusform>
            </translation>
        </message>
        <message>
            <source>0 extra copies</source>
            <comment>zero form</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 extra copy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2 extra copies</source>
            <comment>two form</comment>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n extra copies</source>
            <translation>
                <numerusform>%n extra copies</numerusform>
                <numerusform>%n extra copies</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 · %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>0 copies</source>
            <comment>zero form</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 copies</source>
            <comment>one form</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2 copies</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n copies</source>
            <translation>
                <numerusform>%n copies</numerusform>
                <numerusform>%n copies</numerusform>
            </translation>
        </message>
        <message>
            <source>Delete 0 copies</source>
            <comment>zero form</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete 1 copy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete 2 copies</source>
            <comment>two form</comment>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>Delete %n copies</source>
            <translation>
                <numerusform>Delete %n copies</numerusform>
                <numerusform>Delete %n copies</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>EmojiDialog</name>
        <message>
            <source>Choose an emoji</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type or paste an emoji</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter exactly one emoji</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <source>Files (%1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All files (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Couldn't read "%1": %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is too large to read</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FirstRunWelcome</name>
        <message>
            <source>Welcome to Quillbox</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Keep your links organized in categories you can nest as deeply as you like — everything stays on your device and works offline.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create my first category</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import browser bookmarks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skip for now</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <source>Quillbox</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Something went wrong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No categories yet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tap + to create your first category.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New category</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>IconPickerSheet</name>
        <message>
            <source>Choose an icon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search icons</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No icon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Emoji</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No results for “%1”</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>InlineSpinner</name>
        <message>
            <source>Working</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LanguageChoice</name>
        <message>
            <source>System</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LinkActions</name>
        <message>
            <source>Couldn't open the link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open this link?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This link starts with %1, not a web address, and will be opened by whatever program handles it:
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Link copied</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move link to…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move here</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Something went wrong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Link moved to Trash</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Undo</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LinkFormController</name>
        <message>
            <source>Title can't be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>URL can't be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Something went wrong</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LinkFormScreen</name>
        <message>
            <source>Edit link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>URL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Title</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Description (optional)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Favorite</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Duplicate link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A link with this URL already exists in this category. Add it anyway?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add anyway</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LinkQuickEditController</name>
        <message>
            <source>Title can't be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Something went wrong</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LinkQuickEditSheet</name>
        <message>
            <source>Quick edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Title</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Category</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Favorite</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LinkTile</name>
        <message>
            <source>Favorite</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove from favorites</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add to favorites</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Share</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quick edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>More options</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NavigationDestinations</name>
        <message>
            <source>Home</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dashboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotFoundPage</name>
        <message>
            <source>Page not found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There is nothing at this address.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Go to Home</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlaceholderScreen</name>
        <message>
            <source>Home</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Category</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dashboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quillbox is locked</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Favorites</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Trash</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Duplicate links</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recently opened</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This screen arrives in a later version of Quillbox.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SettingsPlaceholder</name>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Appearance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Light</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>English</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arabic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Maintenance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Duplicate links</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Trash</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SplashScreen</name>
        <message>
            <source>Loading Quillbox</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loading</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>StartupFailureScreen</name>
        <message>
            <source>Quillbox can't open your library</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quillbox couldn't open the file your links are saved in. Nothing has been deleted — the app just can't reach it right now.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This usually means the folder is unavailable, the disk is full, or another program is holding the file. Check the location below, then try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Location</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Details</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Try again</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Sync</name>
        <message>
            <source>Backed up to Google Drive</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restored from Google Drive</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Already up to date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect Google Drive</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Google Drive sync isn't available here.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sync is already running</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sync stopped — your recent changes were kept. Sync again to continue.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sync failed. Please try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Google Drive wasn't connected.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connecting timed out. Try again and finish signing in with Google in your browser.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Couldn't connect to Google Drive. Please try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Last synced %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Trash</name>
        <message>
            <source>Deletes today</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 day left</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n days left</source>
            <translation>
                <numerusform>%n days left</numerusform>
                <numerusform>%n days left</numerusform>
            </translation>
        </message>
        <message>
            <source>Trash</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Empty Trash</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Trash is empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Deleted categories and links stay here for 30 days.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete permanently?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This item will be permanently deleted. This can't be undone.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete permanently</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Empty Trash?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All items in Trash will be permanently deleted. This can't be undone.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restored</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ViewOptionsButton</name>
        <message>
            <source>Sort and group</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sort by</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ViewOptionsPanel</name>
        <message>
            <source>Sort by</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Date created</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Date modified</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Last opened</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Direction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A to Z</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Z to A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Oldest first</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Newest first</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Group by</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>None</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Website</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
