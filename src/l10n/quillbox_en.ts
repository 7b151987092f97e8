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
    </context>
</TS>
