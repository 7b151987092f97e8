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
        <name>AppLock</name>
        <message>
            <source>Unlock Quillbox</source>
            <translation>فتح قفل Quillbox</translation>
        </message>
        <message>
            <source>Confirm to turn on App Lock</source>
            <translation>أكّد لتشغيل قفل التطبيق</translation>
        </message>
        <message>
            <source>Confirm to turn off App Lock</source>
            <translation>أكّد لإيقاف قفل التطبيق</translation>
        </message>
        <message>
            <source>App Lock was turned off because this device no longer has a screen lock set up.</source>
            <translation>تم إيقاف قفل التطبيق لأنه لم يعد هناك قفل شاشة مُعَدّ على هذا الجهاز.</translation>
        </message>
        <message>
            <source>Couldn't verify it's you. Try again.</source>
            <translation>تعذّر التحقق من هويتك. حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>Quillbox is locked</source>
            <translation>تطبيق Quillbox مقفل</translation>
        </message>
        <message>
            <source>Unlock with your device's biometrics or screen lock.</source>
            <translation>افتح القفل بالقياسات الحيوية لجهازك أو بقفل الشاشة.</translation>
        </message>
        <message>
            <source>Unlock</source>
            <translation>فتح القفل</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>الحساب</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>كلمة المرور</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>Immediately</source>
            <translation>فورًا</translation>
        </message>
        <message>
            <source>1 minute</source>
            <translation>دقيقة واحدة</translation>
        </message>
        <message>
            <source>5 minutes</source>
            <translation>5 دقائق</translation>
        </message>
        <message>
            <source>15 minutes</source>
            <translation>15 دقيقة</translation>
        </message>
    </context>
    <context>
        <name>AppLockSettingsSection</name>
        <message>
            <source>Security</source>
            <translation>الأمان</translation>
        </message>
        <message>
            <source>App Lock</source>
            <translation>قفل التطبيق</translation>
        </message>
        <message>
            <source>Require your device's unlock method to open Quillbox</source>
            <translation>اشتراط وسيلة فتح قفل جهازك لفتح Quillbox</translation>
        </message>
        <message>
            <source>Lock after</source>
            <translation>القفل بعد</translation>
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
        <name>BulkActions</name>
        <message>
            <source>1 link</source>
            <translation>رابط واحد</translation>
        </message>
        <message numerus="yes">
            <source>%n links</source>
            <translation>
                <numerusform>%n رابط</numerusform>
                <numerusform>رابط واحد</numerusform>
                <numerusform>رابطان</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n رابطًا</numerusform>
                <numerusform>%n رابط</numerusform>
            </translation>
        </message>
        <message>
            <source>1 category</source>
            <translation>تصنيف واحد</translation>
        </message>
        <message numerus="yes">
            <source>%n categories</source>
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
            <source>1 subcategory and </source>
            <translation>تصنيف فرعي واحد و</translation>
        </message>
        <message numerus="yes">
            <source>%n subcategories and </source>
            <translation>
                <numerusform>%n تصنيف فرعي و</numerusform>
                <numerusform>%n تصنيف فرعي و</numerusform>
                <numerusform>تصنيفان فرعيان و</numerusform>
                <numerusform>%n تصنيفات فرعية و</numerusform>
                <numerusform>%n تصنيفًا فرعيًا و</numerusform>
                <numerusform>%n تصنيف فرعي و</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>تم تحديد %1</translation>
        </message>
        <message>
            <source>Move %1 to…</source>
            <translation>نقل %1 إلى…</translation>
        </message>
        <message>
            <source>Move here</source>
            <translation>النقل إلى هنا</translation>
        </message>
        <message>
            <source>Delete %1?</source>
            <translation>حذف %1؟</translation>
        </message>
        <message>
            <source>They will be moved to Trash.</source>
            <translation>سيتم نقلها إلى سلة المهملات.</translation>
        </message>
        <message>
            <source>This also moves %1%2 to Trash.</source>
            <translation>سيؤدي هذا أيضًا إلى نقل %1%2 إلى سلة المهملات.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>1 item moved</source>
            <translation>نُقل عنصر واحد</translation>
        </message>
        <message numerus="yes">
            <source>%n items moved</source>
            <translation>
                <numerusform>نُقل %n عنصر</numerusform>
                <numerusform>نُقل %n عنصر</numerusform>
                <numerusform>نُقل عنصران</numerusform>
                <numerusform>نُقلت %n عناصر</numerusform>
                <numerusform>نُقل %n عنصرًا</numerusform>
                <numerusform>نُقل %n عنصر</numerusform>
            </translation>
        </message>
        <message>
            <source>1 link added to Favorites</source>
            <translation>أُضيف رابط واحد إلى المفضلة</translation>
        </message>
        <message numerus="yes">
            <source>%n links added to Favorites</source>
            <translation>
                <numerusform>أُضيف %n رابط إلى المفضلة</numerusform>
                <numerusform>أُضيف %n رابط إلى المفضلة</numerusform>
                <numerusform>أُضيف رابطان إلى المفضلة</numerusform>
                <numerusform>أُضيفت %n روابط إلى المفضلة</numerusform>
                <numerusform>أُضيف %n رابطًا إلى المفضلة</numerusform>
                <numerusform>أُضيف %n رابط إلى المفضلة</numerusform>
            </translation>
        </message>
        <message>
            <source>1 link removed from Favorites</source>
            <translation>أُزيل رابط واحد من المفضلة</translation>
        </message>
        <message numerus="yes">
            <source>%n links removed from Favorites</source>
            <translation>
                <numerusform>أُزيل %n رابط من المفضلة</numerusform>
                <numerusform>أُزيل %n رابط من المفضلة</numerusform>
                <numerusform>أُزيل رابطان من المفضلة</numerusform>
                <numerusform>أُزيلت %n روابط من المفضلة</numerusform>
                <numerusform>أُزيل %n رابطًا من المفضلة</numerusform>
                <numerusform>أُزيل %n رابط من المفضلة</numerusform>
            </translation>
        </message>
        <message>
            <source>1 item moved to Trash</source>
            <translation>نُقل عنصر واحد إلى سلة المهملات</translation>
        </message>
        <message numerus="yes">
            <source>%n items moved to Trash</source>
            <translation>
                <numerusform>نُقل %n عنصر إلى سلة المهملات</numerusform>
                <numerusform>نُقل %n عنصر إلى سلة المهملات</numerusform>
                <numerusform>نُقل عنصران إلى سلة المهملات</numerusform>
                <numerusform>نُقلت %n عناصر إلى سلة المهملات</numerusform>
                <numerusform>نُقل %n عنصرًا إلى سلة المهملات</numerusform>
                <numerusform>نُقل %n عنصر إلى سلة المهملات</numerusform>
            </translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>تحديد الكل</translation>
        </message>
        <message>
            <source>Add to favorites</source>
            <translation>إضافة إلى المفضلة</translation>
        </message>
        <message>
            <source>Remove from favorites</source>
            <translation>إزالة من المفضلة</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>نقل</translation>
        </message>
    </context>
    <context>
        <name>CategoryActions</name>
        <message>
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <source>Category moved to Trash</source>
            <translation>نُقل التصنيف إلى سلة المهملات</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <source>No link found on the clipboard</source>
            <translation>لا يوجد رابط في الحافظة</translation>
        </message>
    </context>
    <context>
        <name>CategoryContentsView</name>
        <message>
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <source>This category is empty</source>
            <translation>هذا التصنيف فارغ</translation>
        </message>
        <message>
            <source>Add a link or a subcategory with the + button.</source>
            <translation>أضف رابطًا أو تصنيفًا فرعيًا بالزر +.</translation>
        </message>
        <message>
            <source>Search in this category</source>
            <translation>ابحث في هذا التصنيف</translation>
        </message>
        <message>
            <source>Subcategories</source>
            <translation>التصنيفات الفرعية</translation>
        </message>
        <message>
            <source>Links</source>
            <translation>الروابط</translation>
        </message>
        <message>
            <source>No results for “%1”</source>
            <translation>لا توجد نتائج لـ «%1»</translation>
        </message>
    </context>
    <context>
        <name>CategoryDeleteDialog</name>
        <message>
            <source>Delete category?</source>
            <translation>حذف التصنيف؟</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Move contents…</source>
            <translation>نقل المحتويات…</translation>
        </message>
        <message>
            <source>Delete everything</source>
            <translation>حذف الكل</translation>
        </message>
    </context>
    <context>
        <name>CategoryFlows</name>
        <message>
            <source>Move to…</source>
            <translation>نقل إلى…</translation>
        </message>
        <message>
            <source>Move here</source>
            <translation>النقل إلى هنا</translation>
        </message>
        <message>
            <source>Delete category?</source>
            <translation>حذف التصنيف؟</translation>
        </message>
        <message>
            <source>"%1" will be moved to Trash.</source>
            <translation>سيُنقل "%1" إلى سلة المهملات.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Move contents to…</source>
            <translation>نقل المحتويات إلى…</translation>
        </message>
    </context>
    <context>
        <name>CategoryFormController</name>
        <message>
            <source>Name can't be empty</source>
            <translation>لا يمكن أن يكون الاسم فارغًا</translation>
        </message>
    </context>
    <context>
        <name>CategoryFormScreen</name>
        <message>
            <source>Select this folder</source>
            <translation>اختيار هذا المجلد</translation>
        </message>
        <message>
            <source>Select parent</source>
            <translation>اختيار التصنيف الأصل</translation>
        </message>
        <message>
            <source>Edit category</source>
            <translation>تعديل التصنيف</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>تصنيف جديد</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>إنشاء</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Parent</source>
            <translation>التصنيف الأصل</translation>
        </message>
        <message>
            <source>None (top level)</source>
            <translation>بلا (المستوى الأعلى)</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>اللون</translation>
        </message>
        <message>
            <source>No color</source>
            <translation>بلا لون</translation>
        </message>
        <message>
            <source>Color %1</source>
            <translation>اللون %1</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>الأيقونة</translation>
        </message>
        <message>
            <source>Tap to choose</source>
            <translation>انقر للاختيار</translation>
        </message>
        <message>
            <source>None</source>
            <translation>بلا</translation>
        </message>
        <message>
            <source>Emoji selected</source>
            <translation>تم اختيار رمز تعبيري</translation>
        </message>
        <message>
            <source>Icon selected</source>
            <translation>تم اختيار أيقونة</translation>
        </message>
    </context>
    <context>
        <name>CategoryHeader</name>
        <message>
            <source>Unpin</source>
            <translation>إلغاء التثبيت</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>تثبيت في الأعلى</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>نقل</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>خيارات أخرى</translation>
        </message>
    </context>
    <context>
        <name>CategoryPickerModel</name>
        <message>
            <source>No folders inside this one</source>
            <translation>لا توجد مجلدات داخل هذا المجلد</translation>
        </message>
        <message>
            <source>No available categories</source>
            <translation>لا توجد تصنيفات متاحة</translation>
        </message>
    </context>
    <context>
        <name>CategoryPickerPanel</name>
        <message>
            <source>Up one level</source>
            <translation>الصعود مستوى واحد</translation>
        </message>
        <message>
            <source>Top level</source>
            <translation>المستوى الأعلى</translation>
        </message>
        <message>
            <source>%1, has folders inside</source>
            <translation>%1، يحتوي على مجلدات</translation>
        </message>
        <message>
            <source>This isn't a valid destination</source>
            <translation>هذه ليست وجهة صالحة</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>CategoryRules</name>
        <message>
            <source>Empty</source>
            <translation>فارغ</translation>
        </message>
    </context>
    <context>
        <name>CategoryScreen</name>
        <message>
            <source>Create</source>
            <translation>إنشاء</translation>
        </message>
        <message>
            <source>Add link</source>
            <translation>إضافة رابط</translation>
        </message>
        <message>
            <source>Add subcategory</source>
            <translation>إضافة تصنيف فرعي</translation>
        </message>
    </context>
    <context>
        <name>CategorySelectionBar</name>
        <message>
            <source>Clear selection</source>
            <translation>إلغاء التحديد</translation>
        </message>
    </context>
    <context>
        <name>CategorySuggestionChips</name>
        <message>
            <source>Suggested</source>
            <translation>مقترحة</translation>
        </message>
    </context>
    <context>
        <name>CategoryTile</name>
        <message>
            <source>Unpin</source>
            <translation>إلغاء التثبيت</translation>
        </message>
        <message>
            <source>Pin to top</source>
            <translation>تثبيت في الأعلى</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>نقل</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Pinned</source>
            <translation>مثبّت</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>خيارات أخرى</translation>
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
        <name>CopyLinkButton</name>
        <message>
            <source>Link copied</source>
            <translation>نُسخ الرابط</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>نسخ</translation>
        </message>
    </context>
    <context>
        <name>Dashboard</name>
        <message>
            <source>Recently opened</source>
            <translation>المفتوحة مؤخرًا</translation>
        </message>
        <message>
            <source>Most used</source>
            <translation>الأكثر استخدامًا</translation>
        </message>
        <message>
            <source>Recent categories</source>
            <translation>التصنيفات الأخيرة</translation>
        </message>
    </context>
    <context>
        <name>Duplicates</name>
        <message>
            <source>0 duplicates</source>
            <comment>zero form</comment>
            <translation>لا تكرارات</translation>
        </message>
        <message>
            <source>1 duplicate</source>
            <translation>تكرار واحد</translation>
        </message>
        <message>
            <source>2 duplicates</source>
            <comment>two form</comment>
            <translation>تكراران</translation>
        </message>
        <message numerus="yes">
            <source>%n duplicates</source>
            <translation>
                <numerusform>لا تكرارات</numerusform>
                <numerusform>تكرار واحد</numerusform>
                <numerusform>تكراران</numerusform>
                <numerusform>%n تكرارات</numerusform>
                <numerusform>%n تكرارًا</numerusform>
                <numerusform>%n تكرار</numerusform>
            </translation>
        </message>
        <message>
            <source>0 extra copies</source>
            <comment>zero form</comment>
            <translation>لا نسخ إضافية</translation>
        </message>
        <message>
            <source>1 extra copy</source>
            <translation>نسخة إضافية واحدة</translation>
        </message>
        <message>
            <source>2 extra copies</source>
            <comment>two form</comment>
            <translation>نسختان إضافيتان</translation>
        </message>
        <message numerus="yes">
            <source>%n extra copies</source>
            <translation>
                <numerusform>لا نسخ إضافية</numerusform>
                <numerusform>نسخة إضافية واحدة</numerusform>
                <numerusform>نسختان إضافيتان</numerusform>
                <numerusform>%n نسخ إضافية</numerusform>
                <numerusform>%n نسخة إضافية</numerusform>
                <numerusform>%n نسخة إضافية</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 · %2</source>
            <translation>%1 · %2</translation>
        </message>
        <message>
            <source>0 copies</source>
            <comment>zero form</comment>
            <translation>لا نسخ</translation>
        </message>
        <message>
            <source>1 copies</source>
            <comment>one form</comment>
            <translation>نسخة واحدة</translation>
        </message>
        <message>
            <source>2 copies</source>
            <translation>نسختان</translation>
        </message>
        <message numerus="yes">
            <source>%n copies</source>
            <translation>
                <numerusform>لا نسخ</numerusform>
                <numerusform>نسخة واحدة</numerusform>
                <numerusform>نسختان</numerusform>
                <numerusform>%n نسخ</numerusform>
                <numerusform>%n نسخة</numerusform>
                <numerusform>%n نسخة</numerusform>
            </translation>
        </message>
        <message>
            <source>Delete 0 copies</source>
            <comment>zero form</comment>
            <translation>لا شيء للحذف</translation>
        </message>
        <message>
            <source>Delete 1 copy</source>
            <translation>حذف نسخة واحدة</translation>
        </message>
        <message>
            <source>Delete 2 copies</source>
            <comment>two form</comment>
            <translation>حذف نسختين</translation>
        </message>
        <message numerus="yes">
            <source>Delete %n copies</source>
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
        <name>EmojiDialog</name>
        <message>
            <source>Choose an emoji</source>
            <translation>اختر رمزًا تعبيريًا</translation>
        </message>
        <message>
            <source>Type or paste an emoji</source>
            <translation>اكتب رمزًا تعبيريًا أو الصقه</translation>
        </message>
        <message>
            <source>Enter exactly one emoji</source>
            <translation>أدخل رمزًا تعبيريًا واحدًا فقط</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <source>Files (%1)</source>
            <translation>الملفات (%1)</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>كل الملفات (*)</translation>
        </message>
        <message>
            <source>Couldn't read "%1": %2</source>
            <translation>تعذّرت قراءة "%1": %2</translation>
        </message>
        <message>
            <source>"%1" is too large to read</source>
            <translation>"%1" أكبر من أن يُقرأ</translation>
        </message>
    </context>
    <context>
        <name>FirstRunWelcome</name>
        <message>
            <source>Welcome to Quillbox</source>
            <translation>مرحبًا بك في Quillbox</translation>
        </message>
        <message>
            <source>Keep your links organized in categories you can nest as deeply as you like — everything stays on your device and works offline.</source>
            <translation>نظّم روابطك في تصنيفات يمكنك أن تضع بعضها داخل بعض بأي عمق تريده — كل شيء يبقى على جهازك ويعمل دون اتصال بالإنترنت.</translation>
        </message>
        <message>
            <source>Create my first category</source>
            <translation>إنشاء تصنيفي الأول</translation>
        </message>
        <message>
            <source>Import browser bookmarks</source>
            <translation>استيراد الإشارات المرجعية من المتصفح</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>تخطي الآن</translation>
        </message>
    </context>
    <context>
        <name>HomeScreen</name>
        <message>
            <source>Quillbox</source>
            <translation>Quillbox</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <source>No categories yet</source>
            <translation>لا توجد تصنيفات بعد</translation>
        </message>
        <message>
            <source>Tap + to create your first category.</source>
            <translation>اضغط + لإنشاء تصنيفك الأول.</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>تصنيف جديد</translation>
        </message>
    </context>
    <context>
        <name>IconPickerSheet</name>
        <message>
            <source>Choose an icon</source>
            <translation>اختر أيقونة</translation>
        </message>
        <message>
            <source>Search icons</source>
            <translation>ابحث في الأيقونات</translation>
        </message>
        <message>
            <source>No icon</source>
            <translation>بلا أيقونة</translation>
        </message>
        <message>
            <source>Emoji</source>
            <translation>رمز تعبيري</translation>
        </message>
        <message>
            <source>No results for “%1”</source>
            <translation>لا توجد نتائج لـ “%1”</translation>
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
        <name>LinkActions</name>
        <message>
            <source>Couldn't open the link</source>
            <translation>تعذّر فتح الرابط</translation>
        </message>
        <message>
            <source>Open this link?</source>
            <translation>هل تريد فتح هذا الرابط؟</translation>
        </message>
        <message>
            <source>This link starts with %1, not a web address, and will be opened by whatever program handles it:
%2</source>
            <translation>يبدأ هذا الرابط بـ %1 وليس عنوان ويب، وسيفتحه البرنامج الذي يتعامل مع هذا النوع من الروابط:
%2</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>فتح</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>نُسخ الرابط</translation>
        </message>
        <message>
            <source>Move link to…</source>
            <translation>نقل الرابط إلى…</translation>
        </message>
        <message>
            <source>Move here</source>
            <translation>النقل إلى هنا</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <source>Link moved to Trash</source>
            <translation>نُقل الرابط إلى سلة المهملات</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
    </context>
    <context>
        <name>LinkFormController</name>
        <message>
            <source>Title can't be empty</source>
            <translation>لا يمكن أن يكون العنوان فارغًا</translation>
        </message>
        <message>
            <source>URL can't be empty</source>
            <translation>لا يمكن أن يكون عنوان URL فارغًا</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
    </context>
    <context>
        <name>LinkFormScreen</name>
        <message>
            <source>Edit link</source>
            <translation>تعديل الرابط</translation>
        </message>
        <message>
            <source>New link</source>
            <translation>رابط جديد</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>إنشاء</translation>
        </message>
        <message>
            <source>URL</source>
            <translation>عنوان URL</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>Description (optional)</source>
            <translation>الوصف (اختياري)</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>مفضّل</translation>
        </message>
        <message>
            <source>Duplicate link</source>
            <translation>رابط مكرر</translation>
        </message>
        <message>
            <source>A link with this URL already exists in this category. Add it anyway?</source>
            <translation>يوجد رابط بعنوان URL هذا في هذا التصنيف بالفعل. هل تريد إضافته على أي حال؟</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Add anyway</source>
            <translation>الإضافة على أي حال</translation>
        </message>
    </context>
    <context>
        <name>LinkQuickEditController</name>
        <message>
            <source>Title can't be empty</source>
            <translation>لا يمكن أن يكون العنوان فارغًا</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
    </context>
    <context>
        <name>LinkQuickEditSheet</name>
        <message>
            <source>Quick edit</source>
            <translation>تعديل سريع</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>تصنيف</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>مفضّل</translation>
        </message>
    </context>
    <context>
        <name>LinkTile</name>
        <message>
            <source>Favorite</source>
            <translation>مفضّل</translation>
        </message>
        <message>
            <source>Remove from favorites</source>
            <translation>إزالة من المفضلة</translation>
        </message>
        <message>
            <source>Add to favorites</source>
            <translation>إضافة إلى المفضلة</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>مشاركة</translation>
        </message>
        <message>
            <source>Quick edit</source>
            <translation>تعديل سريع</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>نقل</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>مزيد من الخيارات</translation>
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
        <name>Sync</name>
        <message>
            <source>Backed up to Google Drive</source>
            <translation>تم النسخ الاحتياطي إلى Google Drive</translation>
        </message>
        <message>
            <source>Restored from Google Drive</source>
            <translation>تمت الاستعادة من Google Drive</translation>
        </message>
        <message>
            <source>Already up to date</source>
            <translation>محدّث بالفعل</translation>
        </message>
        <message>
            <source>Connect Google Drive</source>
            <translation>ربط Google Drive</translation>
        </message>
        <message>
            <source>Google Drive sync isn't available here.</source>
            <translation>مزامنة Google Drive غير متاحة هنا.</translation>
        </message>
        <message>
            <source>Sync is already running</source>
            <translation>المزامنة قيد التشغيل بالفعل</translation>
        </message>
        <message>
            <source>Sync stopped — your recent changes were kept. Sync again to continue.</source>
            <translation>توقفت المزامنة — احتُفظ بتغييراتك الأخيرة. زامن مرة أخرى للمتابعة.</translation>
        </message>
        <message>
            <source>Sync failed. Please try again.</source>
            <translation>فشلت المزامنة. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>Google Drive wasn't connected.</source>
            <translation>لم يتم ربط Google Drive.</translation>
        </message>
        <message>
            <source>Connecting timed out. Try again and finish signing in with Google in your browser.</source>
            <translation>انتهت مهلة الاتصال. حاول مرة أخرى وأكمل تسجيل الدخول إلى Google في متصفحك.</translation>
        </message>
        <message>
            <source>Couldn't connect to Google Drive. Please try again.</source>
            <translation>تعذّر الاتصال بـ Google Drive. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>Last synced %1</source>
            <translation>آخر مزامنة %1</translation>
        </message>
    </context>
    <context>
        <name>Trash</name>
        <message>
            <source>Deletes today</source>
            <translation>يُحذف اليوم</translation>
        </message>
        <message>
            <source>1 day left</source>
            <translation>بقي يوم واحد</translation>
        </message>
        <message numerus="yes">
            <source>%n days left</source>
            <translation>
                <numerusform>بقي %n يوم</numerusform>
                <numerusform>بقي %n يوم</numerusform>
                <numerusform>بقي يومان</numerusform>
                <numerusform>بقيت %n أيام</numerusform>
                <numerusform>بقي %n يومًا</numerusform>
                <numerusform>بقي %n يوم</numerusform>
            </translation>
        </message>
        <message>
            <source>Trash</source>
            <translation>سلة المهملات</translation>
        </message>
        <message>
            <source>Empty Trash</source>
            <translation>إفراغ سلة المهملات</translation>
        </message>
        <message>
            <source>Trash is empty</source>
            <translation>سلة المهملات فارغة</translation>
        </message>
        <message>
            <source>Deleted categories and links stay here for 30 days.</source>
            <translation>تبقى التصنيفات والروابط المحذوفة هنا لمدة 30 يومًا.</translation>
        </message>
        <message>
            <source>Delete permanently?</source>
            <translation>حذف نهائيًا؟</translation>
        </message>
        <message>
            <source>This item will be permanently deleted. This can't be undone.</source>
            <translation>سيُحذف هذا العنصر نهائيًا. لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <source>Delete permanently</source>
            <translation>حذف نهائيًا</translation>
        </message>
        <message>
            <source>Empty Trash?</source>
            <translation>إفراغ سلة المهملات؟</translation>
        </message>
        <message>
            <source>All items in Trash will be permanently deleted. This can't be undone.</source>
            <translation>ستُحذف كل العناصر في سلة المهملات نهائيًا. لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <source>Restored</source>
            <translation>تمت الاستعادة</translation>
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
