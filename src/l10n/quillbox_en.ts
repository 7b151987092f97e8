<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>AddButton</name>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="17" />
            <source>Add a link or category</source>
            <translation>Add a link or category</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="50" />
            <source>Choose a category</source>
            <translation>Choose a category</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="51" />
            <source>Select this folder</source>
            <translation>Select this folder</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="88" />
            <source>New link</source>
            <translation>New link</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="90" />
            <source>Paste link from clipboard</source>
            <translation>Paste link from clipboard</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="92" />
            <source>The clipboard holds no link</source>
            <translation>The clipboard holds no link</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="93" />
            <source>New category</source>
            <translation>New category</translation>
        </message>
    </context>
    <context>
        <name>AppHost</name>
        <message>
            <location filename="../app/app_host.cpp" line="166" />
            <location filename="../app/app_host.cpp" line="262" />
            <source>Quillbox could not open its library.</source>
            <translation>Quillbox could not open its library.</translation>
        </message>
    </context>
    <context>
        <name>AppLocalizations</name>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="14" />
            <source>%n link(s)</source>
            <comment>category link count</comment>
            <translation>
                <numerusform>1 link</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="19" />
            <source>%n category(ies)</source>
            <comment>category subcategory count</comment>
            <translation>
                <numerusform>1 category</numerusform>
                <numerusform>%n categories</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="25" />
            <source>%n subcategory(ies)</source>
            <comment>deletion impact</comment>
            <translation>
                <numerusform>1 subcategory</numerusform>
                <numerusform>%n subcategories</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="26" />
            <source>%n link(s)</source>
            <comment>deletion impact</comment>
            <translation>
                <numerusform>1 link</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="32" />
            <source>%n subcategory(ies) and </source>
            <comment>bulk delete</comment>
            <translation>
                <numerusform>1 subcategory and </numerusform>
                <numerusform>%n subcategories and </numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="33" />
            <source>%n link(s)</source>
            <comment>bulk delete</comment>
            <translation>
                <numerusform>1 link</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="39" />
            <source>%n duplicate(s)</source>
            <comment>duplicates summary</comment>
            <translation>
                <numerusform>1 duplicate</numerusform>
                <numerusform>%n duplicates</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="40" />
            <source>%n extra copy(ies)</source>
            <comment>duplicates summary</comment>
            <translation>
                <numerusform>1 extra copy</numerusform>
                <numerusform>%n extra copies</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="45" />
            <source>%n copies</source>
            <comment>duplicate group size</comment>
            <translation>
                <numerusform>%n copies</numerusform>
                <numerusform>%n copies</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="50" />
            <source>Delete %n copy(ies)</source>
            <comment>keep one duplicate</comment>
            <translation>
                <numerusform>Delete 1 copy</numerusform>
                <numerusform>Delete %n copies</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../core/l10n/app_localizations.cpp" line="24" />
            <source>"%1" contains %2 and %3. What would you like to do?</source>
            <translation>"%1" contains %2 and %3. What would you like to do?</translation>
        </message>
        <message>
            <location filename="../core/l10n/app_localizations.cpp" line="33" />
            <source>This also moves %1%2 to Trash.</source>
            <translation>This also moves %1%2 to Trash.</translation>
        </message>
        <message>
            <location filename="../core/l10n/app_localizations.cpp" line="38" />
            <source>%1 · %2</source>
            <comment>duplicates summary</comment>
            <translation>%1 · %2</translation>
        </message>
    </context>
    <context>
        <name>AppLock</name>
        <message>
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="5" />
            <source>Unlock Quillbox</source>
            <translation>Unlock Quillbox</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="6" />
            <source>Confirm to turn on App Lock</source>
            <translation>Confirm to turn on App Lock</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="9" />
            <source>Confirm to turn off App Lock</source>
            <translation>Confirm to turn off App Lock</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="13" />
            <source>App Lock was turned off because this device no longer has a screen lock set up.</source>
            <translation>App Lock was turned off because this device no longer has a screen lock set up.</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="81" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="18" />
            <source>Couldn't verify it's you. Try again.</source>
            <translation>Couldn't verify it's you. Try again.</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="70" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="20" />
            <source>Quillbox is locked</source>
            <translation>Quillbox is locked</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="80" />
            <source>This device can't check it's you right now, so Quillbox stays locked. Make sure your account has a password and can sign in, then try again.</source>
            <translation>This device can't check it's you right now, so Quillbox stays locked. Make sure your account has a password and can sign in, then try again.</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="82" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="23" />
            <source>Unlock with your device's biometrics or screen lock.</source>
            <translation>Unlock with your device's biometrics or screen lock.</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="99" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="25" />
            <source>Unlock</source>
            <translation>Unlock</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="99" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="26" />
            <source>Try again</source>
            <translation>Try again</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/PasswordPromptDialog.qml" line="88" />
            <source>Account</source>
            <translation>Account</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/PasswordPromptDialog.qml" line="94" />
            <location filename="../features/app_lock/presentation/PasswordPromptDialog.qml" line="124" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="27" />
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/PasswordPromptDialog.qml" line="137" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/PasswordPromptDialog.qml" line="144" />
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/lock_timeout.cpp" line="55" />
            <source>Immediately</source>
            <translation>Immediately</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/lock_timeout.cpp" line="57" />
            <source>1 minute</source>
            <translation>1 minute</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/lock_timeout.cpp" line="59" />
            <source>5 minutes</source>
            <translation>5 minutes</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/lock_timeout.cpp" line="61" />
            <source>15 minutes</source>
            <translation>15 minutes</translation>
        </message>
    </context>
    <context>
        <name>AppLockSettingsSection</name>
        <message>
            <location filename="../features/app_lock/presentation/AppLockSettingsSection.qml" line="14" />
            <source>Security</source>
            <translation>Security</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/AppLockSettingsSection.qml" line="20" />
            <source>App Lock</source>
            <translation>App Lock</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/AppLockSettingsSection.qml" line="21" />
            <source>Require your device's unlock method to open Quillbox</source>
            <translation>Require your device's unlock method to open Quillbox</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/AppLockSettingsSection.qml" line="32" />
            <location filename="../features/app_lock/presentation/AppLockSettingsSection.qml" line="114" />
            <source>Lock after</source>
            <translation>Lock after</translation>
        </message>
    </context>
    <context>
        <name>AppMessages</name>
        <message>
            <location filename="../core/controls/app_messages.cpp" line="92" />
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
    </context>
    <context>
        <name>AppScrollBar</name>
        <message>
            <location filename="../core/controls/AppScrollBar.qml" line="12" />
            <source>Horizontal scroll bar</source>
            <translation>Horizontal scroll bar</translation>
        </message>
        <message>
            <location filename="../core/controls/AppScrollBar.qml" line="12" />
            <source>Vertical scroll bar</source>
            <translation>Vertical scroll bar</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <location filename="../app/AppShell.qml" line="39" />
            <location filename="../app/AppShell.qml" line="99" />
            <source>Main navigation</source>
            <translation>Main navigation</translation>
        </message>
    </context>
    <context>
        <name>BackupActions</name>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="43" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="72" />
            <source>Backup from %1: %2, %3</source>
            <translation>Backup from %1: %2, %3</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="237" />
            <source>Export data</source>
            <translation>Export data</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="269" />
            <location filename="../features/backup/presentation/backup_actions.cpp" line="280" />
            <source>Import data</source>
            <translation>Import data</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="276" />
            <source>Restore backup?</source>
            <translation>Restore backup?</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="247" />
            <source>Backup saved to %1</source>
            <translation>Backup saved to %1</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="192" />
            <source>Export bookmarks</source>
            <translation>Export bookmarks</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="213" />
            <source>Couldn't save the bookmarks: %1</source>
            <translation>Couldn't save the bookmarks: %1</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/backup/presentation/backup_actions.cpp" line="215" />
            <source>Bookmarks exported: %n link(s)</source>
            <translation>
                <numerusform>Bookmarks exported: %n link</numerusform>
                <numerusform>Bookmarks exported: %n links</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="219" />
            <source>Export cancelled. Nothing was saved.</source>
            <translation>Export cancelled. Nothing was saved.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="248" />
            <source>Open folder</source>
            <translation>Open folder</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="278" />
            <source>This replaces all current categories, links, and settings. A copy of them is kept in the backups folder first.</source>
            <translation>This replaces all current categories, links, and settings. A copy of them is kept in the backups folder first.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="305" />
            <source>Backup restored</source>
            <translation>Backup restored</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="311" />
            <source>Couldn't keep a copy of the current library. Nothing was changed.</source>
            <translation>Couldn't keep a copy of the current library. Nothing was changed.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="313" />
            <location filename="../features/backup/presentation/backup_actions.cpp" line="315" />
            <source>That file isn't a valid backup.</source>
            <translation>That file isn't a valid backup.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="398" />
            <source>Import browser bookmarks</source>
            <translation>Import browser bookmarks</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="414" />
            <location filename="../features/backup/presentation/backup_actions.cpp" line="478" />
            <source>Import cancelled. Nothing was added.</source>
            <translation>Import cancelled. Nothing was added.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="442" />
            <source>No browser profile with bookmarks was found on this computer.</source>
            <translation>No browser profile with bookmarks was found on this computer.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="450" />
            <source>%1 · %2</source>
            <translation>%1 · %2</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/backup/presentation/backup_actions.cpp" line="454" />
            <source>%n bookmark(s)</source>
            <translation>
                <numerusform>%n bookmark</numerusform>
                <numerusform>%n bookmarks</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BookmarkImport</name>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="81" />
            <source>%n existing categories will be added to</source>
            <translation>
                <numerusform>%n existing categories will be added to</numerusform>
                <numerusform>%n existing categories will be added to</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="87" />
            <source>%n bookmarks are already saved and will be skipped</source>
            <translation>
                <numerusform>%n bookmarks are already saved and will be skipped</numerusform>
                <numerusform>%n bookmarks are already saved and will be skipped</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="93" />
            <source>%n bookmarks sit outside any folder and will be skipped</source>
            <translation>
                <numerusform>%n bookmarks sit outside any folder and will be skipped</numerusform>
                <numerusform>%n bookmarks sit outside any folder and will be skipped</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="109" />
            <source>%n bookmarks skipped</source>
            <translation>
                <numerusform>%n bookmarks skipped</numerusform>
                <numerusform>%n bookmarks skipped</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="14" />
            <source>%n new categories</source>
            <translation>
                <numerusform>%n new categories</numerusform>
                <numerusform>%n new categories</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="23" />
            <source>%n new links</source>
            <translation>
                <numerusform>%n new links</numerusform>
                <numerusform>%n new links</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="30" />
            <source>%n categories</source>
            <translation>
                <numerusform>%n categories</numerusform>
                <numerusform>%n categories</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="37" />
            <source>%n links</source>
            <translation>
                <numerusform>%n links</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="11" />
            <source>No new categories</source>
            <translation>No new categories</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="13" />
            <source>1 new category</source>
            <translation>1 new category</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="20" />
            <source>no new links</source>
            <translation>no new links</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="22" />
            <source>1 new link</source>
            <translation>1 new link</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="29" />
            <source>1 category</source>
            <translation>1 category</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="36" />
            <source>1 link</source>
            <translation>1 link</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="44" />
            <source>1 bookmark is not a web address (such as place: or javascript:) and is skipped</source>
            <translation>1 bookmark is not a web address (such as place: or javascript:) and is skipped</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="45" />
            <source>%n bookmarks are not web addresses (such as place: or javascript:) and are skipped</source>
            <translation>
                <numerusform>%n bookmarks are not web addresses (such as place: or javascript:) and are skipped</numerusform>
                <numerusform>%n bookmarks are not web addresses (such as place: or javascript:) and are skipped</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="56" />
            <source>No bookmarks found in that file.</source>
            <translation>No bookmarks found in that file.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="57" />
            <source>There's nothing new to import from that file.</source>
            <translation>There's nothing new to import from that file.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="65" />
            <source>Import bookmarks?</source>
            <translation>Import bookmarks?</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="70" />
            <source>Import browser bookmarks</source>
            <translation>Import browser bookmarks</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="76" />
            <source>%1 and %2 will be added.</source>
            <translation>%1 and %2 will be added.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="80" />
            <source>1 existing category will be added to</source>
            <translation>1 existing category will be added to</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="82" />
            <source>. Nothing is replaced or deleted.</source>
            <translation>. Nothing is replaced or deleted.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="86" />
            <source>1 bookmark is already saved and will be skipped</source>
            <translation>1 bookmark is already saved and will be skipped</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="48" />
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="88" />
            <source>.</source>
            <translation>.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="92" />
            <source>1 bookmark sits outside any folder and will be skipped</source>
            <translation>1 bookmark sits outside any folder and will be skipped</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="95" />
            <source>. Choose a category instead of the top level to keep them.</source>
            <translation>. Choose a category instead of the top level to keep them.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="104" />
            <source>Imported %1 and %2</source>
            <translation>Imported %1 and %2</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="108" />
            <source>1 bookmark skipped</source>
            <translation>1 bookmark skipped</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/netscape_bookmark_parser.cpp" line="383" />
            <source>That file nests its markup too deeply to be a bookmark export.</source>
            <translation>That file nests its markup too deeply to be a bookmark export.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/chromium_bookmarks_reader.cpp" line="126" />
            <source>That browser's bookmarks are larger than %1 MiB.</source>
            <translation>That browser's bookmarks are larger than %1 MiB.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/chromium_bookmarks_reader.cpp" line="129" />
            <source>That file isn't a browser's bookmarks.</source>
            <translation>That file isn't a browser's bookmarks.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/chromium_bookmarks_reader.cpp" line="131" />
            <location filename="../features/bookmark_import/domain/netscape_bookmark_parser.cpp" line="385" />
            <source>That file nests its folders more than %1 levels deep. Nothing was imported.</source>
            <translation>That file nests its folders more than %1 levels deep. Nothing was imported.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/chromium_bookmarks_reader.cpp" line="135" />
            <source>That browser's bookmarks can't be read: %1</source>
            <translation>That browser's bookmarks can't be read: %1</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/netscape_bookmark_parser.cpp" line="391" />
            <source>That file takes too long to read as a bookmark export.</source>
            <translation>That file takes too long to read as a bookmark export.</translation>
        </message>
    </context>
    <context>
        <name>BulkActions</name>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="12" />
            <source>1 link</source>
            <translation>1 link</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="13" />
            <source>%n links</source>
            <translation>
                <numerusform>%n links</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="19" />
            <source>1 category</source>
            <translation>1 category</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="20" />
            <source>%n categories</source>
            <translation>
                <numerusform>%n categories</numerusform>
                <numerusform>%n categories</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="27" />
            <source>%1 selected</source>
            <translation>%1 selected</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="32" />
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="37" />
            <source>Move %1 to…</source>
            <translation>Move %1 to…</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="42" />
            <source>Move here</source>
            <translation>Move here</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="47" />
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="52" />
            <source>Delete %1?</source>
            <translation>Delete %1?</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="57" />
            <source>They will be moved to Trash.</source>
            <translation>They will be moved to Trash.</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="70" />
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="76" />
            <source>1 item moved</source>
            <translation>1 item moved</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="77" />
            <source>%n items moved</source>
            <translation>
                <numerusform>%n items moved</numerusform>
                <numerusform>%n items moved</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="82" />
            <source>Moved to %1</source>
            <translation>Moved to %1</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="88" />
            <source>1 link added to Favorites</source>
            <translation>1 link added to Favorites</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="89" />
            <source>%n links added to Favorites</source>
            <translation>
                <numerusform>%n links added to Favorites</numerusform>
                <numerusform>%n links added to Favorites</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="95" />
            <source>1 link removed from Favorites</source>
            <translation>1 link removed from Favorites</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="96" />
            <source>%n links removed from Favorites</source>
            <translation>
                <numerusform>%n links removed from Favorites</numerusform>
                <numerusform>%n links removed from Favorites</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="102" />
            <source>1 item moved to Trash</source>
            <translation>1 item moved to Trash</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="103" />
            <source>%n items moved to Trash</source>
            <translation>
                <numerusform>%n items moved to Trash</numerusform>
                <numerusform>%n items moved to Trash</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="106" />
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="107" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="108" />
            <source>Select all</source>
            <translation>Select all</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="109" />
            <source>Add to favorites</source>
            <translation>Add to favorites</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="112" />
            <source>Remove from favorites</source>
            <translation>Remove from favorites</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="114" />
            <source>Move</source>
            <translation>Move</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/presentation/bulk_actions.cpp" line="118" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
    </context>
    <context>
        <name>CaptureController</name>
        <message>
            <location filename="../features/capture/presentation/capture_controller.cpp" line="23" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/capture_controller.cpp" line="207" />
            <source>Title can't be empty</source>
            <translation>Title can't be empty</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/capture_controller.cpp" line="269" />
            <source>Name can't be empty</source>
            <translation>Name can't be empty</translation>
        </message>
    </context>
    <context>
        <name>CaptureScreen</name>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="82" />
            <source>Saved to %1</source>
            <translation>Saved to %1</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="103" />
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="267" />
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="280" />
            <source>Choose a category</source>
            <translation>Choose a category</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="104" />
            <source>Select this folder</source>
            <translation>Select this folder</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="171" />
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="402" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="175" />
            <source>Save link</source>
            <translation>Save link</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="179" />
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="228" />
            <source>Title</source>
            <translation>Title</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="260" />
            <source>Category</source>
            <translation>Category</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="277" />
            <source>Change</source>
            <translation>Change</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="279" />
            <source>Change category, %1</source>
            <translation>Change category, %1</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="295" />
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="318" />
            <source>Create a new category</source>
            <translation>Create a new category</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="341" />
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="388" />
            <source>A link with this URL already exists in this category. Add it anyway?</source>
            <translation>A link with this URL already exists in this category. Add it anyway?</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="379" />
            <source>Duplicate link</source>
            <translation>Duplicate link</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="408" />
            <source>Add anyway</source>
            <translation>Add anyway</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="441" />
            <source>New category</source>
            <translation>New category</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="455" />
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="466" />
            <source>Create</source>
            <translation>Create</translation>
        </message>
    </context>
    <context>
        <name>CategoryActions</name>
        <message>
            <location filename="../features/categories/presentation/category_actions.cpp" line="38" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/category_actions.cpp" line="49" />
            <source>Category moved to Trash</source>
            <translation>Category moved to Trash</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/category_actions.cpp" line="50" />
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/category_actions.cpp" line="288" />
            <source>No link found on the clipboard</source>
            <translation>No link found on the clipboard</translation>
        </message>
    </context>
    <context>
        <name>CategoryContentsView</name>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="100" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="108" />
            <source>This category is empty</source>
            <translation>This category is empty</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="109" />
            <source>Add a link or a subcategory with the + button.</source>
            <translation>Add a link or a subcategory with the + button.</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="123" />
            <source>Search in this category</source>
            <translation>Search in this category</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="133" />
            <source>Subcategories</source>
            <translation>Subcategories</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="150" />
            <source>Links</source>
            <translation>Links</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="166" />
            <source>No results for “%1”</source>
            <translation>No results for “%1”</translation>
        </message>
    </context>
    <context>
        <name>CategoryDeleteDialog</name>
        <message>
            <location filename="../features/categories/presentation/CategoryDeleteDialog.qml" line="24" />
            <source>Delete category?</source>
            <translation>Delete category?</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryDeleteDialog.qml" line="81" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryDeleteDialog.qml" line="88" />
            <source>Move contents…</source>
            <translation>Move contents…</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryDeleteDialog.qml" line="96" />
            <source>Delete everything</source>
            <translation>Delete everything</translation>
        </message>
    </context>
    <context>
        <name>CategoryFlows</name>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="18" />
            <source>Move to…</source>
            <translation>Move to…</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="19" />
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="70" />
            <source>Move here</source>
            <translation>Move here</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="39" />
            <source>Delete category?</source>
            <translation>Delete category?</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="40" />
            <source>"%1" will be moved to Trash.</source>
            <translation>"%1" will be moved to Trash.</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="41" />
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="69" />
            <source>Move contents to…</source>
            <translation>Move contents to…</translation>
        </message>
    </context>
    <context>
        <name>CategoryFormController</name>
        <message>
            <location filename="../features/categories/presentation/category_form_controller.cpp" line="244" />
            <source>Name can't be empty</source>
            <translation>Name can't be empty</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/category_form_controller.cpp" line="280" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
    </context>
    <context>
        <name>CategoryFormScreen</name>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="38" />
            <source>Select this folder</source>
            <translation>Select this folder</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="39" />
            <source>Select parent</source>
            <translation>Select parent</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="182" />
            <source>Edit category</source>
            <translation>Edit category</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="182" />
            <source>New category</source>
            <translation>New category</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="194" />
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="194" />
            <source>Create</source>
            <translation>Create</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="247" />
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="263" />
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="292" />
            <source>Parent</source>
            <translation>Parent</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="293" />
            <source>None (top level)</source>
            <translation>None (top level)</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="303" />
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="319" />
            <source>No color</source>
            <translation>No color</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="330" />
            <source>Color %1</source>
            <translation>Color %1</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="338" />
            <source>Icon</source>
            <translation>Icon</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="348" />
            <source>Tap to choose</source>
            <translation>Tap to choose</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="349" />
            <source>None</source>
            <translation>None</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="350" />
            <source>Emoji selected</source>
            <translation>Emoji selected</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="350" />
            <source>Icon selected</source>
            <translation>Icon selected</translation>
        </message>
    </context>
    <context>
        <name>CategoryHeader</name>
        <message>
            <location filename="../features/categories/presentation/CategoryHeader.qml" line="30" />
            <source>Unpin</source>
            <translation>Unpin</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryHeader.qml" line="30" />
            <source>Pin to top</source>
            <translation>Pin to top</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryHeader.qml" line="31" />
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryHeader.qml" line="32" />
            <source>Move</source>
            <translation>Move</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryHeader.qml" line="87" />
            <source>More options</source>
            <translation>More options</translation>
        </message>
    </context>
    <context>
        <name>CategoryIcons</name>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="156" />
            <source>Folder</source>
            <translation>Folder</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="157" />
            <source>Work</source>
            <translation>Work</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="158" />
            <source>School</source>
            <translation>School</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="159" />
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="160" />
            <source>Shopping</source>
            <translation>Shopping</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="161" />
            <source>Movies</source>
            <translation>Movies</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="162" />
            <source>Music</source>
            <translation>Music</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="163" />
            <source>Books</source>
            <translation>Books</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="164" />
            <source>Favorite</source>
            <translation>Favorite</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="165" />
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="166" />
            <source>Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="167" />
            <source>Travel</source>
            <translation>Travel</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="168" />
            <source>Sports</source>
            <translation>Sports</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="169" />
            <source>Food</source>
            <translation>Food</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="170" />
            <source>Science</source>
            <translation>Science</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="171" />
            <source>Finance</source>
            <translation>Finance</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="172" />
            <source>News</source>
            <translation>News</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="173" />
            <source>Games</source>
            <translation>Games</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="174" />
            <source>Health</source>
            <translation>Health</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="175" />
            <source>Pets</source>
            <translation>Pets</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="176" />
            <source>Photography</source>
            <translation>Photography</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="177" />
            <source>Art</source>
            <translation>Art</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="178" />
            <source>Fitness</source>
            <translation>Fitness</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="179" />
            <source>Family</source>
            <translation>Family</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="180" />
            <source>Tools</source>
            <translation>Tools</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="181" />
            <source>Cars</source>
            <translation>Cars</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="182" />
            <source>Real estate</source>
            <translation>Real estate</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="183" />
            <source>Legal</source>
            <translation>Legal</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="184" />
            <source>Fashion</source>
            <translation>Fashion</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="185" />
            <source>Beauty</source>
            <translation>Beauty</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="186" />
            <source>Garden</source>
            <translation>Garden</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="187" />
            <source>Weather</source>
            <translation>Weather</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="188" />
            <source>Security</source>
            <translation>Security</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="189" />
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="190" />
            <source>Phone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="191" />
            <source>Chat</source>
            <translation>Chat</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="192" />
            <source>Calendar</source>
            <translation>Calendar</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="193" />
            <source>Documents</source>
            <translation>Documents</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="194" />
            <source>Business</source>
            <translation>Business</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="195" />
            <source>Gifts</source>
            <translation>Gifts</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="196" />
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="197" />
            <source>TV</source>
            <translation>TV</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="198" />
            <source>Podcasts</source>
            <translation>Podcasts</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="199" />
            <source>Maps</source>
            <translation>Maps</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="200" />
            <source>Flag</source>
            <translation>Flag</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="201" />
            <source>Ideas</source>
            <translation>Ideas</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="202" />
            <source>Startup</source>
            <translation>Startup</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="203" />
            <source>Puzzles</source>
            <translation>Puzzles</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="204" />
            <source>Design</source>
            <translation>Design</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="205" />
            <source>Theater</source>
            <translation>Theater</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="206" />
            <source>Museums</source>
            <translation>Museums</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="207" />
            <source>History</source>
            <translation>History</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="208" />
            <source>Psychology</source>
            <translation>Psychology</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="209" />
            <source>Nature</source>
            <translation>Nature</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="210" />
            <source>Beach</source>
            <translation>Beach</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="211" />
            <source>Hiking</source>
            <translation>Hiking</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="212" />
            <source>Swimming</source>
            <translation>Swimming</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="213" />
            <source>Coffee</source>
            <translation>Coffee</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="214" />
            <source>Construction</source>
            <translation>Construction</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="215" />
            <source>Industry</source>
            <translation>Industry</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="216" />
            <source>Agriculture</source>
            <translation>Agriculture</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="217" />
            <source>Kitchen</source>
            <translation>Kitchen</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="218" />
            <source>Hotels</source>
            <translation>Hotels</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="219" />
            <source>Furniture</source>
            <translation>Furniture</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="220" />
            <source>Jewelry</source>
            <translation>Jewelry</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="221" />
            <source>Watches</source>
            <translation>Watches</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="222" />
            <source>Headphones</source>
            <translation>Headphones</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="223" />
            <source>Computers</source>
            <translation>Computers</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="224" />
            <source>Printing</source>
            <translation>Printing</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="225" />
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="226" />
            <source>Storage</source>
            <translation>Storage</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="227" />
            <source>Lock</source>
            <translation>Lock</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="228" />
            <source>Savings</source>
            <translation>Savings</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="229" />
            <source>Credit card</source>
            <translation>Credit card</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="230" />
            <source>Receipts</source>
            <translation>Receipts</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="231" />
            <source>Calculator</source>
            <translation>Calculator</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="232" />
            <source>Biotech</source>
            <translation>Biotech</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="233" />
            <source>World</source>
            <translation>World</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="234" />
            <source>Trophies</source>
            <translation>Trophies</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="235" />
            <source>Verified</source>
            <translation>Verified</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="236" />
            <source>Volunteering</source>
            <translation>Volunteering</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="237" />
            <source>Celebrations</source>
            <translation>Celebrations</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="238" />
            <source>Childcare</source>
            <translation>Childcare</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="239" />
            <source>Groups</source>
            <translation>Groups</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="240" />
            <source>Self-improvement</source>
            <translation>Self-improvement</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="241" />
            <source>Medication</source>
            <translation>Medication</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="242" />
            <source>Mountains</source>
            <translation>Mountains</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="243" />
            <source>Parks</source>
            <translation>Parks</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="244" />
            <source>Trains</source>
            <translation>Trains</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="245" />
            <source>Cycling</source>
            <translation>Cycling</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="246" />
            <source>Cleaning</source>
            <translation>Cleaning</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="247" />
            <source>Currency</source>
            <translation>Currency</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="248" />
            <source>Stocks</source>
            <translation>Stocks</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="249" />
            <source>Charts</source>
            <translation>Charts</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="250" />
            <source>Insights</source>
            <translation>Insights</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="251" />
            <source>Library</source>
            <translation>Library</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="252" />
            <source>Microphone</source>
            <translation>Microphone</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="253" />
            <source>Images</source>
            <translation>Images</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="254" />
            <source>Architecture</source>
            <translation>Architecture</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="255" />
            <source>Repairs</source>
            <translation>Repairs</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="256" />
            <source>Badges</source>
            <translation>Badges</translation>
        </message>
    </context>
    <context>
        <name>CategoryPickerModel</name>
        <message>
            <location filename="../features/categories/presentation/category_picker_model.cpp" line="139" />
            <source>No folders inside this one</source>
            <translation>No folders inside this one</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/category_picker_model.cpp" line="139" />
            <source>No available categories</source>
            <translation>No available categories</translation>
        </message>
    </context>
    <context>
        <name>CategoryPickerPanel</name>
        <message>
            <location filename="../features/categories/presentation/CategoryPickerPanel.qml" line="59" />
            <source>Up one level</source>
            <translation>Up one level</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryPickerPanel.qml" line="77" />
            <source>Top level</source>
            <translation>Top level</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryPickerPanel.qml" line="181" />
            <source>%1, has folders inside</source>
            <translation>%1, has folders inside</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryPickerPanel.qml" line="266" />
            <source>This isn't a valid destination</source>
            <translation>This isn't a valid destination</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryPickerPanel.qml" line="277" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>CategoryRules</name>
        <message>
            <location filename="../features/categories/presentation/category_ui_rules.cpp" line="21" />
            <source>Empty</source>
            <translation>Empty</translation>
        </message>
    </context>
    <context>
        <name>CategorySuggestionChips</name>
        <message>
            <location filename="../features/organization/presentation/CategorySuggestionChips.qml" line="30" />
            <source>Suggested</source>
            <translation>Suggested</translation>
        </message>
    </context>
    <context>
        <name>CategoryTile</name>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="95" />
            <source>Unpin</source>
            <translation>Unpin</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="95" />
            <source>Pin to top</source>
            <translation>Pin to top</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="96" />
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="97" />
            <source>Move</source>
            <translation>Move</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="98" />
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="277" />
            <source>More options for %1</source>
            <translation>More options for %1</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="65" />
            <source>Pinned</source>
            <translation>Pinned</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="277" />
            <source>More options</source>
            <translation>More options</translation>
        </message>
    </context>
    <context>
        <name>ConfirmDialogHost</name>
        <message>
            <location filename="../core/controls/ConfirmDialogHost.qml" line="97" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>CopyLinkButton</name>
        <message>
            <location filename="../features/links/presentation/CopyLinkButton.qml" line="13" />
            <source>Link copied</source>
            <translation>Link copied</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/CopyLinkButton.qml" line="13" />
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
    </context>
    <context>
        <name>DailyBackups</name>
        <message>
            <location filename="../features/backup/presentation/daily_backup_status.cpp" line="90" />
            <source>No automatic backup yet</source>
            <translation>No automatic backup yet</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/daily_backup_status.cpp" line="93" />
            <source>Last automatic backup: %1</source>
            <translation>Last automatic backup: %1</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/daily_backup_status.cpp" line="102" />
            <source>The last automatic backup failed: %1</source>
            <translation>The last automatic backup failed: %1</translation>
        </message>
    </context>
    <context>
        <name>Dashboard</name>
        <message>
            <location filename="../features/dashboard/presentation/RecentlyOpenedLinksCard.qml" line="11" />
            <location filename="../features/dashboard/domain/usage_list.cpp" line="22" />
            <source>Recently opened</source>
            <translation>Recently opened</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/MostUsedLinksCard.qml" line="11" />
            <location filename="../features/dashboard/domain/usage_list.cpp" line="24" />
            <source>Most used</source>
            <translation>Most used</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/RecentCategoriesCard.qml" line="11" />
            <location filename="../features/dashboard/domain/usage_list.cpp" line="26" />
            <source>Recent categories</source>
            <translation>Recent categories</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/DashboardScreen.qml" line="59" />
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/DashboardScreen.qml" line="68" />
            <source>Nothing to show yet</source>
            <translation>Nothing to show yet</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/DashboardScreen.qml" line="69" />
            <source>Save a few links and this fills in with what you open most.</source>
            <translation>Save a few links and this fills in with what you open most.</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/dashboard/presentation/DashboardStrip.qml" line="31" />
            <source>%n category(ies)</source>
            <comment>dashboard strip</comment>
            <translation>
                <numerusform>1 category</numerusform>
                <numerusform>%n categories</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/dashboard/presentation/DashboardStrip.qml" line="32" />
            <source>%n link(s)</source>
            <comment>dashboard strip</comment>
            <translation>
                <numerusform>1 link</numerusform>
                <numerusform>%n links</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/DashboardStrip.qml" line="33" />
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/DashboardStripTile.qml" line="22" />
            <location filename="../features/dashboard/presentation/DashboardStripTile.qml" line="76" />
            <source>Favorite</source>
            <translation>Favorite</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/FavoritesCard.qml" line="12" />
            <location filename="../features/dashboard/presentation/StatisticsCard.qml" line="89" />
            <source>Favorites</source>
            <translation>Favorites</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/FavoritesCard.qml" line="13" />
            <location filename="../features/dashboard/presentation/MostUsedLinksCard.qml" line="12" />
            <location filename="../features/dashboard/presentation/RecentCategoriesCard.qml" line="12" />
            <location filename="../features/dashboard/presentation/RecentlyOpenedLinksCard.qml" line="12" />
            <source>See all</source>
            <translation>See all</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/StatisticsCard.qml" line="12" />
            <source>Your library</source>
            <translation>Your library</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/StatisticsCard.qml" line="77" />
            <source>Categories</source>
            <translation>Categories</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/StatisticsCard.qml" line="83" />
            <source>Links</source>
            <translation>Links</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/StatisticsCard.qml" line="22" />
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/SyncStatusCard.qml" line="12" />
            <source>Sync</source>
            <translation>Sync</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/SyncStatusCard.qml" line="81" />
            <source>Sync failed</source>
            <translation>Sync failed</translation>
        </message>
    </context>
    <context>
        <name>DomainException</name>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="31" />
            <source>Link title cannot be empty.</source>
            <translation>Link title cannot be empty.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="36" />
            <source>Link URL cannot be empty.</source>
            <translation>Link URL cannot be empty.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="41" />
            <source>Category name cannot be empty.</source>
            <translation>Category name cannot be empty.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="46" />
            <source>Link "%1" not found.</source>
            <translation>Link "%1" not found.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="51" />
            <source>Category "%1" not found.</source>
            <translation>Category "%1" not found.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="56" />
            <source>Target category not found.</source>
            <translation>Target category not found.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="61" />
            <source>Parent category not found.</source>
            <translation>Parent category not found.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="66" />
            <source>A category cannot be moved into itself.</source>
            <translation>A category cannot be moved into itself.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="71" />
            <source>A category cannot be moved into one of its own descendants.</source>
            <translation>A category cannot be moved into one of its own descendants.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="76" />
            <source>Cannot move contents into the category being deleted.</source>
            <translation>Cannot move contents into the category being deleted.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="82" />
            <source>Cannot move contents into a descendant of the category being deleted.</source>
            <translation>Cannot move contents into a descendant of the category being deleted.</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/application/bulk_action_service.cpp" line="91" />
            <source>Cannot move categories into themselves or their own descendants.</source>
            <translation>Cannot move categories into themselves or their own descendants.</translation>
        </message>
    </context>
    <context>
        <name>DuplicateCopyRow</name>
        <message>
            <location filename="../features/organization/presentation/DuplicateCopyRow.qml" line="103" />
            <source>Unknown category</source>
            <translation>Unknown category</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateCopyRow.qml" line="121" />
            <source>Favorite</source>
            <translation>Favorite</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateCopyRow.qml" line="144" />
            <source>Open link</source>
            <translation>Open link</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateCopyRow.qml" line="151" />
            <source>Move</source>
            <translation>Move</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateCopyRow.qml" line="158" />
            <source>Move to Trash</source>
            <translation>Move to Trash</translation>
        </message>
    </context>
    <context>
        <name>DuplicateGroupCard</name>
        <message>
            <location filename="../features/organization/presentation/DuplicateGroupCard.qml" line="146" />
            <source>Merge</source>
            <translation>Merge</translation>
        </message>
    </context>
    <context>
        <name>DuplicateMergeDialog</name>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="33" />
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="71" />
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="152" />
            <source>Unknown category</source>
            <translation>Unknown category</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="85" />
            <source>Merge copies</source>
            <translation>Merge copies</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="129" />
            <source>One link stays. It becomes a favorite if any copy is one, adds up their opens and takes the missing details from the others; the other copies move to Trash.</source>
            <translation>One link stays. It becomes a favorite if any copy is one, adds up their opens and takes the missing details from the others; the other copies move to Trash.</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="138" />
            <source>Copy to keep</source>
            <translation>Copy to keep</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="159" />
            <source>Category</source>
            <translation>Category</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="184" />
            <source>Other category…</source>
            <translation>Other category…</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="205" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="211" />
            <source>Merge</source>
            <translation>Merge</translation>
        </message>
    </context>
    <context>
        <name>Duplicates</name>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="9" />
            <source>0 duplicates</source>
            <comment>zero form</comment>
            <translation>0 duplicates</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="11" />
            <source>1 duplicate</source>
            <translation>1 duplicate</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="13" />
            <source>2 duplicates</source>
            <comment>two form</comment>
            <translation>2 duplicates</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="15" />
            <source>%n duplicates</source>
            <translation>
                <numerusform>%n duplicates</numerusform>
                <numerusform>%n duplicates</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="18" />
            <source>0 extra copies</source>
            <comment>zero form</comment>
            <translation>0 extra copies</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="20" />
            <source>1 extra copy</source>
            <translation>1 extra copy</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="22" />
            <source>2 extra copies</source>
            <comment>two form</comment>
            <translation>2 extra copies</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="24" />
            <source>%n extra copies</source>
            <translation>
                <numerusform>%n extra copies</numerusform>
                <numerusform>%n extra copies</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="25" />
            <source>%1 · %2</source>
            <translation>%1 · %2</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="31" />
            <source>0 copies</source>
            <comment>zero form</comment>
            <translation>0 copies</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="34" />
            <source>1 copies</source>
            <comment>one form</comment>
            <translation>1 copies</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="36" />
            <source>2 copies</source>
            <translation>2 copies</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="37" />
            <source>%n copies</source>
            <translation>
                <numerusform>%n copies</numerusform>
                <numerusform>%n copies</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="45" />
            <source>Delete 0 copies</source>
            <comment>zero form</comment>
            <translation>Delete 0 copies</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="47" />
            <source>Delete 1 copy</source>
            <translation>Delete 1 copy</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="49" />
            <source>Delete 2 copies</source>
            <comment>two form</comment>
            <translation>Delete 2 copies</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="50" />
            <source>Delete %n copies</source>
            <translation>
                <numerusform>Delete %n copies</numerusform>
                <numerusform>Delete %n copies</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="55" />
            <source>%n copies merged into one</source>
            <translation>
                <numerusform>%n copies merged into one</numerusform>
                <numerusform>%n copies merged into one</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/duplicates_screen_controller.cpp" line="24" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/duplicates_screen_controller.cpp" line="258" />
            <source>Keep only the selected copy?</source>
            <translation>Keep only the selected copy?</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/duplicates_screen_controller.cpp" line="259" />
            <source>The other copies move to Trash. You can undo this.</source>
            <translation>The other copies move to Trash. You can undo this.</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/duplicates_screen_controller.cpp" line="260" />
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/duplicates_screen_controller.cpp" line="382" />
            <source>Added %1</source>
            <translation>Added %1</translation>
        </message>
        <message>
            <location filename="../features/organization/application/duplicate_merge_service.cpp" line="18" />
            <source>The copy to keep is no longer in your library.</source>
            <translation>The copy to keep is no longer in your library.</translation>
        </message>
        <message>
            <location filename="../features/organization/application/duplicate_merge_service.cpp" line="24" />
            <source>The other copies are no longer in your library.</source>
            <translation>The other copies are no longer in your library.</translation>
        </message>
    </context>
    <context>
        <name>DuplicatesScreen</name>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="72" />
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="76" />
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="147" />
            <source>Duplicate links</source>
            <translation>Duplicate links</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="84" />
            <source>Only within the same category</source>
            <translation>Only within the same category</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="111" />
            <source>Looking for duplicates</source>
            <translation>Looking for duplicates</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="119" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="127" />
            <source>No duplicates found</source>
            <translation>No duplicates found</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="129" />
            <source>No category holds the same link twice. Turn this off to also see copies filed in different categories.</source>
            <translation>No category holds the same link twice. Turn this off to also see copies filed in different categories.</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="130" />
            <source>Every link in your library is unique.</source>
            <translation>Every link in your library is unique.</translation>
        </message>
    </context>
    <context>
        <name>EmojiDialog</name>
        <message>
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="58" />
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="71" />
            <source>Choose an emoji</source>
            <translation>Choose an emoji</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="96" />
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="109" />
            <source>Type or paste an emoji</source>
            <translation>Type or paste an emoji</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="109" />
            <source>Enter exactly one emoji</source>
            <translation>Enter exactly one emoji</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="125" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="132" />
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>FavoritesScreen</name>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="59" />
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="157" />
            <source>Favorites</source>
            <translation>Favorites</translation>
        </message>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="98" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="105" />
            <source>No favorites yet</source>
            <translation>No favorites yet</translation>
        </message>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="106" />
            <source>Tap the star on any link to add it here.</source>
            <translation>Tap the star on any link to add it here.</translation>
        </message>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="125" />
            <source>Search favorites</source>
            <translation>Search favorites</translation>
        </message>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="138" />
            <source>No results for “%1”</source>
            <translation>No results for “%1”</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <location filename="../core/platform/file_dialogs.cpp" line="43" />
            <source>Files (%1)</source>
            <translation>Files (%1)</translation>
        </message>
        <message>
            <location filename="../core/platform/file_dialogs.cpp" line="43" />
            <source>All files (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <location filename="../core/platform/file_dialogs.cpp" line="151" />
            <location filename="../core/platform/file_dialogs.cpp" line="156" />
            <source>Couldn't read "%1": %2</source>
            <translation>Couldn't read "%1": %2</translation>
        </message>
        <message>
            <location filename="../core/platform/file_dialogs.cpp" line="153" />
            <source>"%1" is too large to read</source>
            <translation>"%1" is too large to read</translation>
        </message>
    </context>
    <context>
        <name>FilePickerDialog</name>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="127" />
            <source>Parent folder</source>
            <translation>Parent folder</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="157" />
            <location filename="../core/controls/FilePickerDialog.qml" line="159" />
            <source>Files</source>
            <translation>Files</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="221" />
            <source>No files here</source>
            <translation>No files here</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="240" />
            <location filename="../core/controls/FilePickerDialog.qml" line="248" />
            <source>File name</source>
            <translation>File name</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="260" />
            <source>“%1” already exists. Choose Replace to save over it.</source>
            <translation>“%1” already exists. Choose Replace to save over it.</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="272" />
            <source>Show</source>
            <translation>Show</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="286" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="293" />
            <source>Replace</source>
            <translation>Replace</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="293" />
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="293" />
            <source>Open</source>
            <translation>Open</translation>
        </message>
    </context>
    <context>
        <name>FirstRunWelcome</name>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="51" />
            <source>Welcome to Quillbox</source>
            <translation>Welcome to Quillbox</translation>
        </message>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="59" />
            <source>Keep your links organized in categories you can nest as deeply as you like — everything stays on your device and works offline.</source>
            <translation>Keep your links organized in categories you can nest as deeply as you like — everything stays on your device and works offline.</translation>
        </message>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="69" />
            <source>Create my first category</source>
            <translation>Create my first category</translation>
        </message>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="77" />
            <source>Import browser bookmarks</source>
            <translation>Import browser bookmarks</translation>
        </message>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="100" />
            <source>Skip for now</source>
            <translation>Skip for now</translation>
        </message>
    </context>
    <context>
        <name>FolderReveal</name>
        <message>
            <location filename="../features/backup/presentation/folder_reveal.cpp" line="31" />
            <source>No file manager opened the folder. It is at %1</source>
            <translation>No file manager opened the folder. It is at %1</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/folder_reveal.cpp" line="33" />
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <location filename="../features/categories/presentation/HomeScreen.qml" line="73" />
            <location filename="../features/categories/presentation/HomeScreen.qml" line="145" />
            <source>Quillbox</source>
            <translation>Quillbox</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/HomeScreen.qml" line="168" />
            <location filename="../features/categories/presentation/HomeScreen.qml" line="190" />
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/HomeScreen.qml" line="223" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/HomeScreen.qml" line="232" />
            <source>No categories yet</source>
            <translation>No categories yet</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/HomeScreen.qml" line="233" />
            <source>Tap + to create your first category.</source>
            <translation>Tap + to create your first category.</translation>
        </message>
    </context>
    <context>
        <name>IconPickerSheet</name>
        <message>
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="136" />
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="138" />
            <source>Choose an icon</source>
            <translation>Choose an icon</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="147" />
            <source>Search icons</source>
            <translation>Search icons</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="171" />
            <source>No icon</source>
            <translation>No icon</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="178" />
            <source>Emoji</source>
            <translation>Emoji</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="191" />
            <source>No results for “%1”</source>
            <translation>No results for “%1”</translation>
        </message>
    </context>
    <context>
        <name>InlineSpinner</name>
        <message>
            <location filename="../core/controls/InlineSpinner.qml" line="14" />
            <source>Working</source>
            <translation>Working</translation>
        </message>
    </context>
    <context>
        <name>LanguageChoice</name>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="119" />
            <source>System</source>
            <translation>System</translation>
        </message>
    </context>
    <context>
        <name>LinkActions</name>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="126" />
            <source>Moved to %1</source>
            <translation>Moved to %1</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="183" />
            <location filename="../features/links/presentation/link_actions.cpp" line="194" />
            <location filename="../features/links/presentation/link_actions.cpp" line="218" />
            <location filename="../features/links/presentation/link_actions.cpp" line="231" />
            <source>Couldn't open the link</source>
            <translation>Couldn't open the link</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="237" />
            <source>Open this link?</source>
            <translation>Open this link?</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="238" />
            <source>This link starts with %1, not a web address, and will be opened by whatever program handles it:
%2</source>
            <translation>This link starts with %1, not a web address, and will be opened by whatever program handles it:
%2</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="241" />
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="250" />
            <source>Link copied</source>
            <translation>Link copied</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="299" />
            <source>Move link to…</source>
            <translation>Move link to…</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="300" />
            <source>Move here</source>
            <translation>Move here</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="308" />
            <source>The link is in this category</source>
            <translation>The link is in this category</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="47" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="96" />
            <source>Link moved to Trash</source>
            <translation>Link moved to Trash</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="97" />
            <location filename="../features/links/presentation/link_actions.cpp" line="131" />
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
    </context>
    <context>
        <name>LinkCheckController</name>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="31" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="118" />
            <source>All links</source>
            <translation>All links</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="317" />
            <source>Couldn't save the results</source>
            <translation>Couldn't save the results</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="389" />
            <source>%n link(s) updated to the new address</source>
            <translation>
                <numerusform>%n link updated to the new address</numerusform>
                <numerusform>%n links updated to the new address</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="435" />
            <source>Checked %1 of %2</source>
            <translation>Checked %1 of %2</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="442" />
            <source>Checked on %1</source>
            <translation>Checked on %1</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="443" />
            <source>%n link(s) fine</source>
            <translation>
                <numerusform>%n link fine</numerusform>
                <numerusform>%n links fine</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="445" />
            <source>stopped after %1 of %2</source>
            <translation>stopped after %1 of %2</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="452" />
            <source>Broken</source>
            <translation>Broken</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="454" />
            <source>Moved</source>
            <translation>Moved</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="456" />
            <source>Unreachable</source>
            <translation>Unreachable</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="465" />
            <source>Moved for good (HTTP %1)</source>
            <translation>Moved for good (HTTP %1)</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="466" />
            <source>HTTP %1</source>
            <translation>HTTP %1</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="467" />
            <source>Host not found</source>
            <translation>Host not found</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="468" />
            <source>Connection refused</source>
            <translation>Connection refused</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="469" />
            <source>No answer in time</source>
            <translation>No answer in time</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="470" />
            <source>Too many redirects</source>
            <translation>Too many redirects</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="471" />
            <source>Redirects to an address that isn't followed</source>
            <translation>Redirects to an address that isn't followed</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="475" />
            <source>Network error</source>
            <translation>Network error</translation>
        </message>
    </context>
    <context>
        <name>LinkCheckRow</name>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckRow.qml" line="139" />
            <source>Open link</source>
            <translation>Open link</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckRow.qml" line="147" />
            <source>Use the new address</source>
            <translation>Use the new address</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckRow.qml" line="154" />
            <source>Move to Trash</source>
            <translation>Move to Trash</translation>
        </message>
    </context>
    <context>
        <name>LinkCheckScreen</name>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="81" />
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="85" />
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="148" />
            <source>Check links</source>
            <translation>Check links</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="101" />
            <source>Links to check</source>
            <translation>Links to check</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="178" />
            <source>Checking links</source>
            <translation>Checking links</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="197" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="224" />
            <source>No check yet</source>
            <translation>No check yet</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="225" />
            <source>Checking asks each saved web address whether it still answers. Nothing is sent until you start.</source>
            <translation>Checking asks each saved web address whether it still answers. Nothing is sent until you start.</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="235" />
            <source>You seem to be offline</source>
            <translation>You seem to be offline</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="236" />
            <source>No web address could be reached by its name. Connect to the internet and check again.</source>
            <translation>No web address could be reached by its name. Connect to the internet and check again.</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="244" />
            <source>Every checked link works</source>
            <translation>Every checked link works</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="261" />
            <source>Links that need attention</source>
            <translation>Links that need attention</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="336" />
            <source>%n selected</source>
            <translation>
                <numerusform>%n selected</numerusform>
                <numerusform>%n selected</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="341" />
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="347" />
            <source>Use new addresses</source>
            <translation>Use new addresses</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="352" />
            <source>Move to Trash</source>
            <translation>Move to Trash</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="357" />
            <source>Clear selection</source>
            <translation>Clear selection</translation>
        </message>
    </context>
    <context>
        <name>LinkFormController</name>
        <message>
            <location filename="../features/links/presentation/link_form_controller.cpp" line="224" />
            <source>Title can't be empty</source>
            <translation>Title can't be empty</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_form_controller.cpp" line="225" />
            <source>URL can't be empty</source>
            <translation>URL can't be empty</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_form_controller.cpp" line="336" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
    </context>
    <context>
        <name>LinkFormScreen</name>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="77" />
            <source>Edit link</source>
            <translation>Edit link</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="77" />
            <source>New link</source>
            <translation>New link</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="81" />
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="81" />
            <source>Create</source>
            <translation>Create</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="90" />
            <source>URL</source>
            <translation>URL</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="120" />
            <source>Title</source>
            <translation>Title</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="130" />
            <source>Description (optional)</source>
            <translation>Description (optional)</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="141" />
            <source>Favorite</source>
            <translation>Favorite</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="182" />
            <source>Duplicate link</source>
            <translation>Duplicate link</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="191" />
            <source>A link with this URL already exists in this category. Add it anyway?</source>
            <translation>A link with this URL already exists in this category. Add it anyway?</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="205" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="211" />
            <source>Add anyway</source>
            <translation>Add anyway</translation>
        </message>
    </context>
    <context>
        <name>LinkQuickEditController</name>
        <message>
            <location filename="../features/links/presentation/link_quick_edit_controller.cpp" line="111" />
            <source>Title can't be empty</source>
            <translation>Title can't be empty</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_quick_edit_controller.cpp" line="143" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
    </context>
    <context>
        <name>LinkQuickEditSheet</name>
        <message>
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="76" />
            <source>Quick edit</source>
            <translation>Quick edit</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="84" />
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="92" />
            <source>Title</source>
            <translation>Title</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="107" />
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="135" />
            <source>Category</source>
            <translation>Category</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="161" />
            <source>Favorite</source>
            <translation>Favorite</translation>
        </message>
    </context>
    <context>
        <name>LinkTile</name>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="56" />
            <location filename="../features/links/presentation/LinkTile.qml" line="329" />
            <source>Favorite</source>
            <translation>Favorite</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="95" />
            <source>Remove from favorites</source>
            <translation>Remove from favorites</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="95" />
            <source>Add to favorites</source>
            <translation>Add to favorites</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="97" />
            <source>Share</source>
            <translation>Share</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="98" />
            <source>Quick edit</source>
            <translation>Quick edit</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="99" />
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="100" />
            <source>Move</source>
            <translation>Move</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="101" />
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="361" />
            <source>Copy %1</source>
            <translation>Copy %1</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="368" />
            <source>More options</source>
            <translation>More options</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="369" />
            <source>More options for %1</source>
            <translation>More options for %1</translation>
        </message>
    </context>
    <context>
        <name>NavigationDestinations</name>
        <message>
            <location filename="../app/NavigationDestinations.qml" line="8" />
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <location filename="../app/NavigationDestinations.qml" line="9" />
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <location filename="../app/NavigationDestinations.qml" line="10" />
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
    </context>
    <context>
        <name>NotFoundPage</name>
        <message>
            <location filename="../app/NotFoundPage.qml" line="19" />
            <source>Page not found</source>
            <translation>Page not found</translation>
        </message>
        <message>
            <location filename="../app/NotFoundPage.qml" line="20" />
            <source>There is nothing at this address.</source>
            <translation>There is nothing at this address.</translation>
        </message>
        <message>
            <location filename="../app/NotFoundPage.qml" line="35" />
            <source>Go to Home</source>
            <translation>Go to Home</translation>
        </message>
    </context>
    <context>
        <name>PlaceholderScreen</name>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="19" />
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="20" />
            <location filename="../app/PlaceholderScreen.qml" line="24" />
            <source>Category</source>
            <translation>Category</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="21" />
            <source>Dashboard</source>
            <translation>Dashboard</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="22" />
            <source>Save link</source>
            <translation>Save link</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="23" />
            <source>Quillbox is locked</source>
            <translation>Quillbox is locked</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="25" />
            <source>Link</source>
            <translation>Link</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="26" />
            <location filename="../app/PlaceholderScreen.qml" line="74" />
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="27" />
            <source>Favorites</source>
            <translation>Favorites</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="28" />
            <source>Trash</source>
            <translation>Trash</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="29" />
            <source>Duplicate links</source>
            <translation>Duplicate links</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="30" />
            <source>Recently opened</source>
            <translation>Recently opened</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="87" />
            <source>This screen arrives in a later version of Quillbox.</source>
            <translation>This screen arrives in a later version of Quillbox.</translation>
        </message>
    </context>
    <context>
        <name>PrivacyScreen</name>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="24" />
            <source>Everything stays on this computer</source>
            <translation>Everything stays on this computer</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="25" />
            <source>Your categories, links, settings and backups are kept in files on this computer. Quillbox has no account and no server of its own, and it sends no usage or error reports.</source>
            <translation>Your categories, links, settings and backups are kept in files on this computer. Quillbox has no account and no server of its own, and it sends no usage or error reports.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="26" />
            <source>Page titles and icons come from the sites</source>
            <translation>Page titles and icons come from the sites</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="27" />
            <source>When you add a link, Quillbox asks that site for the page to read its title and icon; checking your links asks each site for its page too. The site sees such a request as it would a visit, and nothing else is sent with it.</source>
            <translation>When you add a link, Quillbox asks that site for the page to read its title and icon; checking your links asks each site for its page too. The site sees such a request as it would a visit, and nothing else is sent with it.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="28" />
            <source>Google Drive only when you connect it</source>
            <translation>Google Drive only when you connect it</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="29" />
            <source>Only after you connect Google Drive does Quillbox send a backup of your library to your own Drive and read it back to keep your computers in step. Nothing goes to Drive before that or after you disconnect.</source>
            <translation>Only after you connect Google Drive does Quillbox send a backup of your library to your own Drive and read it back to keep your computers in step. Nothing goes to Drive before that or after you disconnect.</translation>
        </message>
    </context>
    <context>
        <name>RecentSearchesView</name>
        <message>
            <location filename="../features/search/presentation/RecentSearchesView.qml" line="41" />
            <location filename="../features/search/presentation/RecentSearchesView.qml" line="55" />
            <source>Recent searches</source>
            <translation>Recent searches</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/RecentSearchesView.qml" line="65" />
            <source>Clear all</source>
            <translation>Clear all</translation>
        </message>
    </context>
    <context>
        <name>SearchResultsToolbar</name>
        <message>
            <location filename="../features/search/presentation/SearchResultsToolbar.qml" line="22" />
            <source>Show</source>
            <translation>Show</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchResultsToolbar.qml" line="25" />
            <source>All (%1)</source>
            <translation>All (%1)</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchResultsToolbar.qml" line="26" />
            <source>Categories (%1)</source>
            <translation>Categories (%1)</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchResultsToolbar.qml" line="27" />
            <source>Links (%1)</source>
            <translation>Links (%1)</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchResultsToolbar.qml" line="42" />
            <source>Search within results</source>
            <translation>Search within results</translation>
        </message>
    </context>
    <context>
        <name>SearchScreen</name>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="129" />
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="136" />
            <location filename="../features/search/presentation/SearchScreen.qml" line="151" />
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="166" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="197" />
            <source>Match letter variants</source>
            <translation>Match letter variants</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="198" />
            <source>Ignore accents, case and Arabic letter forms</source>
            <translation>Ignore accents, case and Arabic letter forms</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="232" />
            <source>Preparing faster search… %1%</source>
            <translation>Preparing faster search… %1%</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="241" />
            <source>Preparing faster search</source>
            <translation>Preparing faster search</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="267" />
            <source>Search your categories and links</source>
            <translation>Search your categories and links</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="293" />
            <source>Searching</source>
            <translation>Searching</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="301" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="309" />
            <location filename="../features/search/presentation/SearchScreen.qml" line="336" />
            <source>No results for “%1”</source>
            <translation>No results for “%1”</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="358" />
            <source>Search results</source>
            <translation>Search results</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="396" />
            <source>Categories</source>
            <translation>Categories</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="396" />
            <source>Links</source>
            <translation>Links</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="26" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="31" />
            <source>Import into…</source>
            <translation>Import into…</translation>
        </message>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="27" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="32" />
            <source>Select this folder</source>
            <translation>Select this folder</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="77" />
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="84" />
            <source>Appearance</source>
            <translation>Appearance</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="90" />
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="91" />
            <source>Light</source>
            <translation>Light</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="92" />
            <source>Dark</source>
            <translation>Dark</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="100" />
            <source>Link rows</source>
            <translation>Link rows</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="102" />
            <source>Comfortable</source>
            <translation>Comfortable</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="103" />
            <source>Compact</source>
            <translation>Compact</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="112" />
            <source>Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="120" />
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="121" />
            <source>Arabic</source>
            <translation>Arabic</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="132" />
            <source>Backup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="137" />
            <source>Export data</source>
            <translation>Export data</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="145" />
            <source>Import data</source>
            <translation>Import data</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="156" />
            <source>Open backups folder</source>
            <translation>Open backups folder</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="178" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="227" />
            <source>Import browser bookmarks</source>
            <translation>Import browser bookmarks</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="189" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="226" />
            <source>Import from a browser</source>
            <translation>Import from a browser</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="198" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="225" />
            <source>Export bookmarks</source>
            <translation>Export bookmarks</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="245" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="255" />
            <source>Browsers</source>
            <translation>Browsers</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="260" />
            <source>Connect browsers</source>
            <translation>Connect browsers</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="261" />
            <source>Lets the Save to Quillbox extension in Chromium, Google Chrome and Firefox hand pages to Quillbox.</source>
            <translation>Lets the Save to Quillbox extension in Chromium, Google Chrome and Firefox hand pages to Quillbox.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="287" />
            <source>Maintenance</source>
            <translation>Maintenance</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="292" />
            <source>Duplicate links</source>
            <translation>Duplicate links</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="299" />
            <source>Check links</source>
            <translation>Check links</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="306" />
            <source>Trash</source>
            <translation>Trash</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="313" />
            <source>About</source>
            <translation>About</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="318" />
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="331" />
            <source>Updates &amp; what's new</source>
            <translation>Updates &amp; what's new</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="368" />
            <source>Connected: %1. Install the Save to Quillbox extension in the browser, then use its button or Alt+Shift+S.</source>
            <translation>Connected: %1. Install the Save to Quillbox extension in the browser, then use its button or Alt+Shift+S.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="369" />
            <source>, </source>
            <translation>, </translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="371" />
            <source>No Chromium, Google Chrome or Firefox profile was found for this user. Start the browser once, then try again.</source>
            <translation>No Chromium, Google Chrome or Firefox profile was found for this user. Start the browser once, then try again.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="373" />
            <source>The helper program quillbox-native-host is missing beside Quillbox. Reinstall Quillbox, then try again.</source>
            <translation>The helper program quillbox-native-host is missing beside Quillbox. Reinstall Quillbox, then try again.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="375" />
            <source>The browsers could not be connected: %1</source>
            <translation>The browsers could not be connected: %1</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="61" />
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="80" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="340" />
            <source>Privacy policy</source>
            <translation>Privacy policy</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="349" />
            <source>Developer website</source>
            <translation>Developer website</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="357" />
            <source>Contact developer</source>
            <translation>Contact developer</translation>
        </message>
    </context>
    <context>
        <name>SettingsTile</name>
        <message>
            <location filename="../core/controls/SettingsSwitchTile.qml" line="35" />
            <location filename="../core/controls/SettingsTile.qml" line="32" />
            <source>In progress</source>
            <translation>In progress</translation>
        </message>
    </context>
    <context>
        <name>SplashScreen</name>
        <message>
            <location filename="../features/splash/presentation/SplashScreen.qml" line="11" />
            <source>Loading Quillbox</source>
            <translation>Loading Quillbox</translation>
        </message>
        <message>
            <location filename="../features/splash/presentation/SplashScreen.qml" line="39" />
            <source>Loading</source>
            <translation>Loading</translation>
        </message>
    </context>
    <context>
        <name>StartupFailureScreen</name>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="36" />
            <source>Your library file is damaged</source>
            <translation>Your library file is damaged</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="37" />
            <source>This library needs a newer Quillbox</source>
            <translation>This library needs a newer Quillbox</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="38" />
            <source>Quillbox can't open your library</source>
            <translation>Quillbox can't open your library</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="50" />
            <source>Part of the file your links are saved in can't be read. Quillbox has stopped using it and won't write to it, so nothing more is lost.</source>
            <translation>Part of the file your links are saved in can't be read. Quillbox has stopped using it and won't write to it, so nothing more is lost.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="51" />
            <source>Your links were saved by a newer version of Quillbox. This version can't read that library safely, so it has left the file untouched.</source>
            <translation>Your links were saved by a newer version of Quillbox. This version can't read that library safely, so it has left the file untouched.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="52" />
            <source>Quillbox couldn't open the file your links are saved in. Nothing has been deleted — the app just can't reach it right now.</source>
            <translation>Quillbox couldn't open the file your links are saved in. Nothing has been deleted — the app just can't reach it right now.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="61" />
            <source>Your automatic daily backups are in the folder below. Move the damaged file out of the library folder and open Quillbox again, then bring back the newest backup with “Import data” in Settings.</source>
            <translation>Your automatic daily backups are in the folder below. Move the damaged file out of the library folder and open Quillbox again, then bring back the newest backup with “Import data” in Settings.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="62" />
            <source>Install the latest version of Quillbox, then open your library again.</source>
            <translation>Install the latest version of Quillbox, then open your library again.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="63" />
            <source>This usually means the folder is unavailable, the disk is full, or another program is holding the file. Check the location below, then try again.</source>
            <translation>This usually means the folder is unavailable, the disk is full, or another program is holding the file. Check the location below, then try again.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="73" />
            <source>Location</source>
            <translation>Location</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="80" />
            <source>Automatic backups</source>
            <translation>Automatic backups</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="86" />
            <source>Details</source>
            <translation>Details</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="93" />
            <source>Try again</source>
            <translation>Try again</translation>
        </message>
    </context>
    <context>
        <name>Sync</name>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="16" />
            <source>Backed up to Google Drive</source>
            <translation>Backed up to Google Drive</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="18" />
            <source>Restored from Google Drive</source>
            <translation>Restored from Google Drive</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="20" />
            <source>Already up to date</source>
            <translation>Already up to date</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="22" />
            <source>Connect Google Drive</source>
            <translation>Connect Google Drive</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncSection.qml" line="49" />
            <location filename="../features/sync/domain/sync_messages.cpp" line="24" />
            <location filename="../features/sync/domain/sync_messages.cpp" line="61" />
            <source>Google Drive sync isn't available here.</source>
            <translation>Google Drive sync isn't available here.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="26" />
            <source>Sync is already running</source>
            <translation>Sync is already running</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="28" />
            <source>Sync stopped — your recent changes were kept. Sync again to continue.</source>
            <translation>Sync stopped — your recent changes were kept. Sync again to continue.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="33" />
            <source>Sync failed. Please try again.</source>
            <translation>Sync failed. Please try again.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="56" />
            <source>Google Drive wasn't connected.</source>
            <translation>Google Drive wasn't connected.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="58" />
            <source>Connecting timed out. Try again and finish signing in with Google in your browser.</source>
            <translation>Connecting timed out. Try again and finish signing in with Google in your browser.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="65" />
            <source>Couldn't connect to Google Drive. Please try again.</source>
            <translation>Couldn't connect to Google Drive. Please try again.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="91" />
            <source>Last synced %1</source>
            <translation>Last synced %1</translation>
        </message>
    </context>
    <context>
        <name>SyncActionButton</name>
        <message>
            <location filename="../features/sync/presentation/SyncActionButton.qml" line="20" />
            <source>Syncing…</source>
            <translation>Syncing…</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncActionButton.qml" line="21" />
            <source>Sync failed. Please try again.</source>
            <translation>Sync failed. Please try again.</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncActionButton.qml" line="22" />
            <source>Sync now</source>
            <translation>Sync now</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncActionButton.qml" line="23" />
            <source>Connect Google Drive</source>
            <translation>Connect Google Drive</translation>
        </message>
    </context>
    <context>
        <name>SyncConnectionCard</name>
        <message>
            <location filename="../features/sync/presentation/SyncConnectionCard.qml" line="77" />
            <source>Syncing…</source>
            <translation>Syncing…</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncConnectionCard.qml" line="102" />
            <source>The last sync didn't finish. Please try again.</source>
            <translation>The last sync didn't finish. Please try again.</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncConnectionCard.qml" line="117" />
            <source>Connect Google Drive</source>
            <translation>Connect Google Drive</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncConnectionCard.qml" line="132" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncConnectionCard.qml" line="150" />
            <source>Sync now</source>
            <translation>Sync now</translation>
        </message>
    </context>
    <context>
        <name>SyncSection</name>
        <message>
            <location filename="../features/sync/presentation/SyncSection.qml" line="13" />
            <source>Sync</source>
            <translation>Sync</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncSection.qml" line="68" />
            <source>Sync automatically</source>
            <translation>Sync automatically</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncSection.qml" line="69" />
            <source>On launch, and after you add a link or folder</source>
            <translation>On launch, and after you add a link or folder</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncSection.qml" line="80" />
            <source>Disconnect</source>
            <translation>Disconnect</translation>
        </message>
    </context>
    <context>
        <name>SyncSectionModel</name>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="80" />
            <source>Syncing…</source>
            <translation>Syncing…</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="82" />
            <source>Sync failed</source>
            <translation>Sync failed</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="84" />
            <source>Connected to Google Drive</source>
            <translation>Connected to Google Drive</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="85" />
            <source>Not connected</source>
            <translation>Not connected</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="91" />
            <source>Waiting for you to finish signing in with Google in your browser…</source>
            <translation>Waiting for you to finish signing in with Google in your browser…</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="93" />
            <source>Connect Google Drive to back up and sync your data.</source>
            <translation>Connect Google Drive to back up and sync your data.</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="95" />
            <source>Not synced yet</source>
            <translation>Not synced yet</translation>
        </message>
    </context>
    <context>
        <name>Trash</name>
        <message>
            <location filename="../features/trash/domain/trash_texts.cpp" line="8" />
            <source>Deletes today</source>
            <translation>Deletes today</translation>
        </message>
        <message>
            <location filename="../features/trash/domain/trash_texts.cpp" line="10" />
            <source>1 day left</source>
            <translation>1 day left</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/trash/domain/trash_texts.cpp" line="11" />
            <source>%n days left</source>
            <translation>
                <numerusform>%n days left</numerusform>
                <numerusform>%n days left</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/trash/domain/trash_texts.cpp" line="33" />
            <source>Deletes on %1</source>
            <translation>Deletes on %1</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="52" />
            <location filename="../features/trash/presentation/TrashScreen.qml" line="119" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="14" />
            <source>Trash</source>
            <translation>Trash</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="39" />
            <location filename="../features/trash/presentation/TrashScreen.qml" line="62" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="15" />
            <source>Empty Trash</source>
            <translation>Empty Trash</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="81" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="37" />
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="100" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="16" />
            <source>Trash is empty</source>
            <translation>Trash is empty</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="101" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="17" />
            <source>Deleted categories and links stay here for 30 days.</source>
            <translation>Deleted categories and links stay here for 30 days.</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="31" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="18" />
            <source>Delete permanently?</source>
            <translation>Delete permanently?</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="32" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="21" />
            <source>This item will be permanently deleted. This can't be undone.</source>
            <translation>This item will be permanently deleted. This can't be undone.</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="33" />
            <location filename="../features/trash/presentation/TrashScreen.qml" line="291" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="23" />
            <source>Delete permanently</source>
            <translation>Delete permanently</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="37" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="24" />
            <source>Empty Trash?</source>
            <translation>Empty Trash?</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="38" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="27" />
            <source>All items in Trash will be permanently deleted. This can't be undone.</source>
            <translation>All items in Trash will be permanently deleted. This can't be undone.</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="165" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="35" />
            <source>Categories</source>
            <translation>Categories</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="166" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="36" />
            <source>Links</source>
            <translation>Links</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="280" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="30" />
            <source>Restore</source>
            <translation>Restore</translation>
        </message>
        <message>
            <location filename="../features/trash/domain/trash_texts.cpp" line="29" />
            <source>Restored</source>
            <translation>Restored</translation>
        </message>
    </context>
    <context>
        <name>UsageListScreen</name>
        <message>
            <location filename="../features/dashboard/presentation/UsageListScreen.qml" line="99" />
            <source>Nothing to show yet</source>
            <translation>Nothing to show yet</translation>
        </message>
    </context>
    <context>
        <name>ViewOptionsButton</name>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsButton.qml" line="15" />
            <source>Sort and group</source>
            <translation>Sort and group</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsButton.qml" line="15" />
            <source>Sort</source>
            <translation>Sort</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsButton.qml" line="23" />
            <source>Sort by</source>
            <translation>Sort by</translation>
        </message>
    </context>
    <context>
        <name>ViewOptionsPanel</name>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="36" />
            <source>Sort by</source>
            <translation>Sort by</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="47" />
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="48" />
            <source>Date created</source>
            <translation>Date created</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="49" />
            <source>Date modified</source>
            <translation>Date modified</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="50" />
            <source>Last opened</source>
            <translation>Last opened</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="64" />
            <source>Direction</source>
            <translation>Direction</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="72" />
            <source>A to Z</source>
            <translation>A to Z</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="72" />
            <source>Z to A</source>
            <translation>Z to A</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="73" />
            <source>Oldest first</source>
            <translation>Oldest first</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="73" />
            <source>Newest first</source>
            <translation>Newest first</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="88" />
            <source>Group by</source>
            <translation>Group by</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="96" />
            <source>None</source>
            <translation>None</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="96" />
            <source>Website</source>
            <translation>Website</translation>
        </message>
    </context>
</TS>
