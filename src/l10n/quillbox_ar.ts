<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>AppLocalizations</name>
        <message numerus="yes">
            <source>%n link(s)</source>
            <comment>category link count</comment>
            <translation>
                <numerusform>%n رابط</numerusform>
                <numerusform>رابط واحد</numerusform>
                <numerusform>رابطان</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n رابطًا</numerusform>
                <numerusform>%n رابط</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n category(ies)</source>
            <comment>category subcategory count</comment>
            <translation>
                <numerusform>%n تصنيف</numerusform>
                <numerusform>تصنيف واحد</numerusform>
                <numerusform>تصنيفان</numerusform>
                <numerusform>%n تصنيفات</numerusform>
                <numerusform>%n تصنيفًا</numerusform>
                <numerusform>%n تصنيف</numerusform>
            </translation>
        </message>
        <message>
            <source>"%1" contains %2 and %3. What would you like to do?</source>
            <translation>يحتوي "%1" على %2 و%3. ماذا تريد أن تفعل؟</translation>
        </message>
        <message numerus="yes">
            <source>%n subcategory(ies)</source>
            <comment>deletion impact</comment>
            <translation>
                <numerusform>%n تصنيفات فرعية</numerusform>
                <numerusform>تصنيف فرعي واحد</numerusform>
                <numerusform>%n تصنيفات فرعية</numerusform>
                <numerusform>%n تصنيفات فرعية</numerusform>
                <numerusform>%n تصنيفات فرعية</numerusform>
                <numerusform>%n تصنيفات فرعية</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n link(s)</source>
            <comment>deletion impact</comment>
            <translation>
                <numerusform>%n روابط</numerusform>
                <numerusform>رابط واحد</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n subcategory(ies) and </source>
            <comment>bulk delete</comment>
            <translation>
                <numerusform>%n تصنيفات فرعية و</numerusform>
                <numerusform>تصنيف فرعي واحد و</numerusform>
                <numerusform>%n تصنيفات فرعية و</numerusform>
                <numerusform>%n تصنيفات فرعية و</numerusform>
                <numerusform>%n تصنيفات فرعية و</numerusform>
                <numerusform>%n تصنيفات فرعية و</numerusform>
            </translation>
        </message>
        <message>
            <source>This also moves %1%2 to Trash.</source>
            <translation>سيؤدي هذا أيضًا إلى نقل %1%2 إلى سلة المهملات.</translation>
        </message>
        <message numerus="yes">
            <source>%n link(s)</source>
            <comment>bulk delete</comment>
            <translation>
                <numerusform>%n روابط</numerusform>
                <numerusform>رابط واحد</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 · %2</source>
            <comment>duplicates summary</comment>
            <translation>%1 · %2</translation>
        </message>
        <message numerus="yes">
            <source>%n duplicate(s)</source>
            <comment>duplicates summary</comment>
            <translation>
                <numerusform>لا تكرارات</numerusform>
                <numerusform>تكرار واحد</numerusform>
                <numerusform>تكراران</numerusform>
                <numerusform>%n تكرارات</numerusform>
                <numerusform>%n تكرارًا</numerusform>
                <numerusform>%n تكرار</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n extra copy(ies)</source>
            <comment>duplicates summary</comment>
            <translation>
                <numerusform>لا نسخ إضافية</numerusform>
                <numerusform>نسخة إضافية واحدة</numerusform>
                <numerusform>نسختان إضافيتان</numerusform>
                <numerusform>%n نسخ إضافية</numerusform>
                <numerusform>%n نسخة إضافية</numerusform>
                <numerusform>%n نسخة إضافية</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n copies</source>
            <comment>duplicate group size</comment>
            <translation>
                <numerusform>لا نسخ</numerusform>
                <numerusform>نسخة واحدة</numerusform>
                <numerusform>نسختان</numerusform>
                <numerusform>%n نسخ</numerusform>
                <numerusform>%n نسخة</numerusform>
                <numerusform>%n نسخة</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n copy(ies)</source>
            <comment>keep one duplicate</comment>
            <translation>
                <numerusform>لا شيء للحذف</numerusform>
                <numerusform>حذف نسخة واحدة</numerusform>
                <numerusform>حذف نسختين</numerusform>
                <numerusform>حذف %n نسخ</numerusform>
                <numerusform>حذف %n نسخة</numerusform>
                <numerusform>حذف %n نسخة</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>Main navigation</source>
            <translation>التنقل الرئيسي</translation>
        </message>
    </context>
    <context>
        <name>BookmarkImport</name>
        <message>
            <source>No new categories</source>
            <translation>لا تصنيفات جديدة</translation>
        </message>
        <message>
            <source>1 new category</source>
            <translation>تصنيف جديد واحد</translation>
        </message>
        <message>
            <source>no new links</source>
            <translation>لا روابط جديدة</translation>
        </message>
        <message>
            <source>1 new link</source>
            <translation>رابط جديد واحد</translation>
        </message>
        <message>
            <source>1 category</source>
            <translation>تصنيف واحد</translation>
        </message>
        <message>
            <source>1 link</source>
            <translation>رابط واحد</translation>
        </message>
        <message>
            <source>No bookmarks found in that file.</source>
            <translation>لم يُعثر على إشارات مرجعية في هذا الملف.</translation>
        </message>
        <message>
            <source>There's nothing new to import from that file.</source>
            <translation>لا يوجد شيء جديد لاستيراده من هذا الملف.</translation>
        </message>
        <message>
            <source>Import bookmarks?</source>
            <translation>استيراد الإشارات المرجعية؟</translation>
        </message>
        <message>
            <source>Import browser bookmarks</source>
            <translation>استيراد إشارات المتصفح المرجعية</translation>
        </message>
        <message>
            <source>%1 and %2 will be added.</source>
            <translation>ستتم إضافة %1 و%2.</translation>
        </message>
        <message>
            <source>1 existing category will be added to</source>
            <translation>ستُضاف عناصر إلى تصنيف موجود واحد</translation>
        </message>
        <message numerus="yes">
            <source>%n existing categories will be added to</source>
            <translation>
                <numerusform>ستُضاف عناصر إلى %n تصنيفات موجودة</numerusform>
                <numerusform>ستُضاف عناصر إلى %n تصنيفات موجودة</numerusform>
                <numerusform>ستُضاف عناصر إلى تصنيفين موجودين</numerusform>
                <numerusform>ستُضاف عناصر إلى %n تصنيفات موجودة</numerusform>
                <numerusform>ستُضاف عناصر إلى %n تصنيفات موجودة</numerusform>
                <numerusform>ستُضاف عناصر إلى %n تصنيفات موجودة</numerusform>
            </translation>
        </message>
        <message>
            <source>. Nothing is replaced or deleted.</source>
            <translation>. لن يُستبدل أو يُحذف أي شيء.</translation>
        </message>
        <message>
            <source>1 bookmark is already saved and will be skipped</source>
            <translation>إشارة مرجعية واحدة محفوظة مسبقًا وسيتم تخطيها</translation>
        </message>
        <message numerus="yes">
            <source>%n bookmarks are already saved and will be skipped</source>
            <translation>
                <numerusform>%n إشارات مرجعية محفوظة مسبقًا وسيتم تخطيها</numerusform>
                <numerusform>%n إشارات مرجعية محفوظة مسبقًا وسيتم تخطيها</numerusform>
                <numerusform>إشارتان مرجعيتان محفوظتان مسبقًا وسيتم تخطيهما</numerusform>
                <numerusform>%n إشارات مرجعية محفوظة مسبقًا وسيتم تخطيها</numerusform>
                <numerusform>%n إشارات مرجعية محفوظة مسبقًا وسيتم تخطيها</numerusform>
                <numerusform>%n إشارات مرجعية محفوظة مسبقًا وسيتم تخطيها</numerusform>
            </translation>
        </message>
        <message>
            <source>.</source>
            <translation>.</translation>
        </message>
        <message>
            <source>1 bookmark sits outside any folder and will be skipped</source>
            <translation>إشارة مرجعية واحدة خارج أي مجلد وسيتم تخطيها</translation>
        </message>
        <message numerus="yes">
            <source>%n bookmarks sit outside any folder and will be skipped</source>
            <translation>
                <numerusform>%n إشارات مرجعية خارج أي مجلد وسيتم تخطيها</numerusform>
                <numerusform>%n إشارات مرجعية خارج أي مجلد وسيتم تخطيها</numerusform>
                <numerusform>إشارتان مرجعيتان خارج أي مجلد وسيتم تخطيهما</numerusform>
                <numerusform>%n إشارات مرجعية خارج أي مجلد وسيتم تخطيها</numerusform>
                <numerusform>%n إشارات مرجعية خارج أي مجلد وسيتم تخطيها</numerusform>
                <numerusform>%n إشارات مرجعية خارج أي مجلد وسيتم تخطيها</numerusform>
            </translation>
        </message>
        <message>
            <source>. Choose a category instead of the top level to keep them.</source>
            <translation>. اختر تصنيفًا بدلًا من المستوى الأعلى للاحتفاظ بها.</translation>
        </message>
        <message>
            <source>Imported %1 and %2</source>
            <translation>تم استيراد %1 و%2</translation>
        </message>
        <message>
            <source>1 bookmark skipped</source>
            <translation>تم تخطي إشارة مرجعية واحدة</translation>
        </message>
        <message numerus="yes">
            <source>%n bookmarks skipped</source>
            <translation>
                <numerusform>تم تخطي %n إشارات مرجعية</numerusform>
                <numerusform>تم تخطي %n إشارات مرجعية</numerusform>
                <numerusform>تم تخطي إشارتين مرجعيتين</numerusform>
                <numerusform>تم تخطي %n إشارات مرجعية</numerusform>
                <numerusform>تم تخطي %n إشارات مرجعية</numerusform>
                <numerusform>تم تخطي %n إشارات مرجعية</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n new categories</source>
            <translation>
                <numerusform>%n تصنيفات جديدة</numerusform>
                <numerusform>%n تصنيفات جديدة</numerusform>
                <numerusform>%n تصنيفات جديدة</numerusform>
                <numerusform>%n تصنيفات جديدة</numerusform>
                <numerusform>%n تصنيفات جديدة</numerusform>
                <numerusform>%n تصنيفات جديدة</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n new links</source>
            <translation>
                <numerusform>%n روابط جديدة</numerusform>
                <numerusform>%n روابط جديدة</numerusform>
                <numerusform>%n روابط جديدة</numerusform>
                <numerusform>%n روابط جديدة</numerusform>
                <numerusform>%n روابط جديدة</numerusform>
                <numerusform>%n روابط جديدة</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n categories</source>
            <translation>
                <numerusform>%n تصنيفات</numerusform>
                <numerusform>%n تصنيفات</numerusform>
                <numerusform>%n تصنيفات</numerusform>
                <numerusform>%n تصنيفات</numerusform>
                <numerusform>%n تصنيفات</numerusform>
                <numerusform>%n تصنيفات</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n links</source>
            <translation>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n روابط</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ConfirmDialogHost</name>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>InlineSpinner</name>
        <message>
            <source>Working</source>
            <translation>جارٍ التنفيذ</translation>
        </message>
    </context>
    <context>
        <name>LanguageChoice</name>
        <message>
            <source>System</source>
            <translation>لغة النظام</translation>
        </message>
    </context>
    <context>
        <name>NavigationDestinations</name>
        <message>
            <source>Home</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>لوحة المعلومات</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
    </context>
    <context>
        <name>NotFoundPage</name>
        <message>
            <source>Page not found</source>
            <translation>الصفحة غير موجودة</translation>
        </message>
        <message>
            <source>There is nothing at this address.</source>
            <translation>لا يوجد شيء في هذا العنوان.</translation>
        </message>
        <message>
            <source>Go to Home</source>
            <translation>الانتقال إلى الرئيسية</translation>
        </message>
    </context>
    <context>
        <name>PlaceholderScreen</name>
        <message>
            <source>Home</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>تصنيف</translation>
        </message>
        <message>
            <source>Dashboard</source>
            <translation>لوحة المعلومات</translation>
        </message>
        <message>
            <source>Save link</source>
            <translation>حفظ الرابط</translation>
        </message>
        <message>
            <source>Quillbox is locked</source>
            <translation>Quillbox مقفل</translation>
        </message>
        <message>
            <source>Link</source>
            <translation>رابط</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>المفضلة</translation>
        </message>
        <message>
            <source>Trash</source>
            <translation>سلة المهملات</translation>
        </message>
        <message>
            <source>Duplicate links</source>
            <translation>الروابط المكررة</translation>
        </message>
        <message>
            <source>Recently opened</source>
            <translation>المفتوحة مؤخرًا</translation>
        </message>
        <message>
            <source>This screen arrives in a later version of Quillbox.</source>
            <translation>تصل هذه الشاشة في إصدار لاحق من Quillbox.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPlaceholder</name>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>المظهر</translation>
        </message>
        <message>
            <source>System</source>
            <translation>النظام</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>فاتح</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>داكن</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>English</source>
            <translation>الإنجليزية</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>العربية</translation>
        </message>
        <message>
            <source>Maintenance</source>
            <translation>الصيانة</translation>
        </message>
        <message>
            <source>Duplicate links</source>
            <translation>الروابط المكررة</translation>
        </message>
        <message>
            <source>Trash</source>
            <translation>سلة المهملات</translation>
        </message>
    </context>
    <context>
        <name>SplashScreen</name>
        <message>
            <source>Loading Quillbox</source>
            <translation>جارٍ تحميل Quillbox</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>جارٍ التحميل</translation>
        </message>
    </context>
    <context>
        <name>StartupFailureScreen</name>
        <message>
            <source>Quillbox can't open your library</source>
            <translation>يتعذّر على Quillbox فتح مكتبتك</translation>
        </message>
        <message>
            <source>Quillbox couldn't open the file your links are saved in. Nothing has been deleted — the app just can't reach it right now.</source>
            <translation>تعذّر على Quillbox فتح الملف الذي حُفظت فيه روابطك. لم يُحذف أي شيء — كل ما في الأمر أن التطبيق لا يستطيع الوصول إليه الآن.</translation>
        </message>
        <message>
            <source>This usually means the folder is unavailable, the disk is full, or another program is holding the file. Check the location below, then try again.</source>
            <translation>يعني هذا عادةً أن المجلد غير متاح، أو أن القرص ممتلئ، أو أن برنامجًا آخر يستخدم الملف. تحقّق من الموقع أدناه، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>الموقع</translation>
        </message>
        <message>
            <source>Details</source>
            <translation>التفاصيل</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>حاول مرة أخرى</translation>
        </message>
    </context>
    <context>
        <name>ViewOptionsButton</name>
        <message>
            <source>Sort and group</source>
            <translation>الترتيب والتجميع</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>الترتيب</translation>
        </message>
        <message>
            <source>Sort by</source>
            <translation>ترتيب حسب</translation>
        </message>
    </context>
    <context>
        <name>ViewOptionsPanel</name>
        <message>
            <source>Sort by</source>
            <translation>ترتيب حسب</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Date created</source>
            <translation>تاريخ الإنشاء</translation>
        </message>
        <message>
            <source>Date modified</source>
            <translation>تاريخ التعديل</translation>
        </message>
        <message>
            <source>Last opened</source>
            <translation>آخر فتح</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>الاتجاه</translation>
        </message>
        <message>
            <source>A to Z</source>
            <translation>من أ إلى ي</translation>
        </message>
        <message>
            <source>Z to A</source>
            <translation>من ي إلى أ</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>الأقدم أولًا</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>الأحدث أولًا</translation>
        </message>
        <message>
            <source>Group by</source>
            <translation>تجميع حسب</translation>
        </message>
        <message>
            <source>None</source>
            <translation>بلا</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>الموقع الإلكتروني</translation>
        </message>
    </context>
</TS>
