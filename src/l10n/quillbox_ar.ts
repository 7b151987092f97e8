<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>AddButton</name>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="17" />
            <source>Add a link or category</source>
            <translation>إضافة رابط أو تصنيف</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="50" />
            <source>Choose a category</source>
            <translation>اختر تصنيفًا</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="51" />
            <source>Select this folder</source>
            <translation>تحديد هذا المجلد</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="88" />
            <source>New link</source>
            <translation>رابط جديد</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="90" />
            <source>Paste link from clipboard</source>
            <translation>لصق الرابط من الحافظة</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="92" />
            <source>The clipboard holds no link</source>
            <translation>لا يوجد رابط في الحافظة</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/AddButton.qml" line="93" />
            <source>New category</source>
            <translation>تصنيف جديد</translation>
        </message>
    </context>
    <context>
        <name>AppHost</name>
        <message>
            <location filename="../app/app_host.cpp" line="166" />
            <location filename="../app/app_host.cpp" line="262" />
            <source>Quillbox could not open its library.</source>
            <translation>تعذّر على Quillbox فتح مكتبته.</translation>
        </message>
    </context>
    <context>
        <name>AppLocalizations</name>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="14" />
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
            <location filename="../core/l10n/app_localizations.cpp" line="19" />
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
            <location filename="../core/l10n/app_localizations.cpp" line="24" />
            <source>"%1" contains %2 and %3. What would you like to do?</source>
            <translation>يحتوي "%1" على %2 و%3. ماذا تريد أن تفعل؟</translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="25" />
            <source>%n subcategory(ies)</source>
            <comment>deletion impact</comment>
            <translation>
                <numerusform>%n تصنيف فرعي</numerusform>
                <numerusform>تصنيف فرعي واحد</numerusform>
                <numerusform>تصنيفين فرعيين</numerusform>
                <numerusform>%n تصنيفات فرعية</numerusform>
                <numerusform>%n تصنيفًا فرعيًا</numerusform>
                <numerusform>%n تصنيف فرعي</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="26" />
            <source>%n link(s)</source>
            <comment>deletion impact</comment>
            <translation>
                <numerusform>%n رابط</numerusform>
                <numerusform>رابط واحد</numerusform>
                <numerusform>رابطين</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n رابطًا</numerusform>
                <numerusform>%n رابط</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="32" />
            <source>%n subcategory(ies) and </source>
            <comment>bulk delete</comment>
            <translation>
                <numerusform>%n تصنيف فرعي و</numerusform>
                <numerusform>تصنيف فرعي واحد و</numerusform>
                <numerusform>تصنيفين فرعيين و</numerusform>
                <numerusform>%n تصنيفات فرعية و</numerusform>
                <numerusform>%n تصنيفًا فرعيًا و</numerusform>
                <numerusform>%n تصنيف فرعي و</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../core/l10n/app_localizations.cpp" line="33" />
            <source>This also moves %1%2 to Trash.</source>
            <translation>سيؤدي هذا أيضًا إلى نقل %1%2 إلى سلة المهملات.</translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="33" />
            <source>%n link(s)</source>
            <comment>bulk delete</comment>
            <translation>
                <numerusform>%n رابط</numerusform>
                <numerusform>رابط واحد</numerusform>
                <numerusform>رابطين</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n رابطًا</numerusform>
                <numerusform>%n رابط</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../core/l10n/app_localizations.cpp" line="38" />
            <source>%1 · %2</source>
            <comment>duplicates summary</comment>
            <translation>%1 · %2</translation>
        </message>
        <message numerus="yes">
            <location filename="../core/l10n/app_localizations.cpp" line="39" />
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
            <location filename="../core/l10n/app_localizations.cpp" line="40" />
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
            <location filename="../core/l10n/app_localizations.cpp" line="45" />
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
            <location filename="../core/l10n/app_localizations.cpp" line="50" />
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
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="5" />
            <source>Unlock Quillbox</source>
            <translation>فتح قفل Quillbox</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="6" />
            <source>Confirm to turn on App Lock</source>
            <translation>أكّد لتشغيل قفل التطبيق</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="9" />
            <source>Confirm to turn off App Lock</source>
            <translation>أكّد لإيقاف قفل التطبيق</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="13" />
            <source>App Lock was turned off because this device no longer has a screen lock set up.</source>
            <translation>تم إيقاف قفل التطبيق لأنه لم يعد هناك قفل شاشة مُعَدّ على هذا الجهاز.</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="81" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="18" />
            <source>Couldn't verify it's you. Try again.</source>
            <translation>تعذّر التحقق من هويتك. حاول مرة أخرى.</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="70" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="20" />
            <source>Quillbox is locked</source>
            <translation>تطبيق Quillbox مقفل</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="80" />
            <source>This device can't check it's you right now, so Quillbox stays locked. Make sure your account has a password and can sign in, then try again.</source>
            <translation>لا يستطيع هذا الجهاز التحقق من هويتك الآن، لذلك يبقى Quillbox مقفلًا. تأكّد من أن لحسابك كلمة مرور وأنه يستطيع تسجيل الدخول، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="82" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="23" />
            <source>Unlock with your device's biometrics or screen lock.</source>
            <translation>افتح القفل بالقياسات الحيوية لجهازك أو بقفل الشاشة.</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="99" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="25" />
            <source>Unlock</source>
            <translation>فتح القفل</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/LockScreen.qml" line="99" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="26" />
            <source>Try again</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/PasswordPromptDialog.qml" line="88" />
            <source>Account</source>
            <translation>الحساب</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/PasswordPromptDialog.qml" line="94" />
            <location filename="../features/app_lock/presentation/PasswordPromptDialog.qml" line="124" />
            <location filename="../features/app_lock/domain/app_lock_texts.cpp" line="27" />
            <source>Password</source>
            <translation>كلمة المرور</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/PasswordPromptDialog.qml" line="137" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/PasswordPromptDialog.qml" line="144" />
            <source>Continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/lock_timeout.cpp" line="55" />
            <source>Immediately</source>
            <translation>فورًا</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/lock_timeout.cpp" line="57" />
            <source>1 minute</source>
            <translation>دقيقة واحدة</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/lock_timeout.cpp" line="59" />
            <source>5 minutes</source>
            <translation>5 دقائق</translation>
        </message>
        <message>
            <location filename="../features/app_lock/domain/lock_timeout.cpp" line="61" />
            <source>15 minutes</source>
            <translation>15 دقيقة</translation>
        </message>
    </context>
    <context>
        <name>AppLockSettingsSection</name>
        <message>
            <location filename="../features/app_lock/presentation/AppLockSettingsSection.qml" line="14" />
            <source>Security</source>
            <translation>الأمان</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/AppLockSettingsSection.qml" line="20" />
            <source>App Lock</source>
            <translation>قفل التطبيق</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/AppLockSettingsSection.qml" line="21" />
            <source>Require your device's unlock method to open Quillbox</source>
            <translation>اشتراط وسيلة فتح قفل جهازك لفتح Quillbox</translation>
        </message>
        <message>
            <location filename="../features/app_lock/presentation/AppLockSettingsSection.qml" line="32" />
            <location filename="../features/app_lock/presentation/AppLockSettingsSection.qml" line="114" />
            <source>Lock after</source>
            <translation>القفل بعد</translation>
        </message>
    </context>
    <context>
        <name>AppMessages</name>
        <message>
            <location filename="../core/controls/app_messages.cpp" line="92" />
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
    </context>
    <context>
        <name>AppScrollBar</name>
        <message>
            <location filename="../core/controls/AppScrollBar.qml" line="12" />
            <source>Horizontal scroll bar</source>
            <translation>شريط التمرير الأفقي</translation>
        </message>
        <message>
            <location filename="../core/controls/AppScrollBar.qml" line="12" />
            <source>Vertical scroll bar</source>
            <translation>شريط التمرير العمودي</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <location filename="../app/AppShell.qml" line="39" />
            <location filename="../app/AppShell.qml" line="99" />
            <source>Main navigation</source>
            <translation>التنقل الرئيسي</translation>
        </message>
    </context>
    <context>
        <name>BackupActions</name>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="43" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="72" />
            <source>Backup from %1: %2, %3</source>
            <translation>نسخة احتياطية من %1: %2، %3</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="237" />
            <source>Export data</source>
            <translation>تصدير البيانات</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="269" />
            <location filename="../features/backup/presentation/backup_actions.cpp" line="280" />
            <source>Import data</source>
            <translation>استيراد البيانات</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="276" />
            <source>Restore backup?</source>
            <translation>استعادة النسخة الاحتياطية؟</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="247" />
            <source>Backup saved to %1</source>
            <translation>حُفظت النسخة الاحتياطية في %1</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="192" />
            <source>Export bookmarks</source>
            <translation>تصدير الإشارات المرجعية</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="213" />
            <source>Couldn't save the bookmarks: %1</source>
            <translation>تعذّر حفظ الإشارات المرجعية: %1</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/backup/presentation/backup_actions.cpp" line="215" />
            <source>Bookmarks exported: %n link(s)</source>
            <translation>
                <numerusform>صُدِّرت الإشارات المرجعية: لا روابط</numerusform>
                <numerusform>صُدِّرت الإشارات المرجعية: رابط واحد</numerusform>
                <numerusform>صُدِّرت الإشارات المرجعية: رابطان</numerusform>
                <numerusform>صُدِّرت الإشارات المرجعية: %n روابط</numerusform>
                <numerusform>صُدِّرت الإشارات المرجعية: %n رابطًا</numerusform>
                <numerusform>صُدِّرت الإشارات المرجعية: %n رابط</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="219" />
            <source>Export cancelled. Nothing was saved.</source>
            <translation>أُلغي التصدير. لم يُحفظ أي شيء.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="248" />
            <source>Open folder</source>
            <translation>فتح المجلد</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="278" />
            <source>This replaces all current categories, links, and settings. A copy of them is kept in the backups folder first.</source>
            <translation>يستبدل هذا كل التصنيفات والروابط والإعدادات الحالية. تُحفظ نسخة منها أولًا في مجلد النسخ الاحتياطية.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="305" />
            <source>Backup restored</source>
            <translation>تمت استعادة النسخة الاحتياطية</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="311" />
            <source>Couldn't keep a copy of the current library. Nothing was changed.</source>
            <translation>تعذّر حفظ نسخة من المكتبة الحالية. لم يتغيّر أي شيء.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="313" />
            <location filename="../features/backup/presentation/backup_actions.cpp" line="315" />
            <source>That file isn't a valid backup.</source>
            <translation>هذا الملف ليس نسخة احتياطية صالحة.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="398" />
            <source>Import browser bookmarks</source>
            <translation>استيراد الإشارات المرجعية من المتصفح</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="414" />
            <location filename="../features/backup/presentation/backup_actions.cpp" line="478" />
            <source>Import cancelled. Nothing was added.</source>
            <translation>أُلغي الاستيراد. لم تُضف أي عناصر.</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/backup_actions.cpp" line="442" />
            <source>No browser profile with bookmarks was found on this computer.</source>
            <translation>لم يُعثر على هذا الحاسوب على ملف تعريف متصفح فيه إشارات مرجعية.</translation>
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
                <numerusform>لا إشارات مرجعية</numerusform>
                <numerusform>إشارة مرجعية واحدة</numerusform>
                <numerusform>إشارتان مرجعيتان</numerusform>
                <numerusform>%n إشارات مرجعية</numerusform>
                <numerusform>%n إشارة مرجعية</numerusform>
                <numerusform>%n إشارة مرجعية</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BookmarkImport</name>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="11" />
            <source>No new categories</source>
            <translation>0 تصنيف جديد</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="13" />
            <source>1 new category</source>
            <translation>تصنيف جديد واحد</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="20" />
            <source>no new links</source>
            <translation>0 رابط جديد</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="22" />
            <source>1 new link</source>
            <translation>رابط جديد واحد</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="29" />
            <source>1 category</source>
            <translation>تصنيف واحد</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="36" />
            <source>1 link</source>
            <translation>رابط واحد</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="44" />
            <source>1 bookmark is not a web address (such as place: or javascript:) and is skipped</source>
            <translation>إشارة مرجعية واحدة ليست عنوان ويب (مثل place: أو javascript:) وتم تخطيها</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="45" />
            <source>%n bookmarks are not web addresses (such as place: or javascript:) and are skipped</source>
            <translation>
                <numerusform>%n إشارة مرجعية ليست عناوين ويب (مثل place: أو javascript:) وتم تخطيها</numerusform>
                <numerusform>إشارة مرجعية واحدة ليست عنوان ويب (مثل place: أو javascript:) وتم تخطيها</numerusform>
                <numerusform>إشارتان مرجعيتان ليستا عنوانَي ويب (مثل place: أو javascript:) وتم تخطيهما</numerusform>
                <numerusform>%n إشارات مرجعية ليست عناوين ويب (مثل place: أو javascript:) وتم تخطيها</numerusform>
                <numerusform>%n إشارة مرجعية ليست عناوين ويب (مثل place: أو javascript:) وتم تخطيها</numerusform>
                <numerusform>%n إشارة مرجعية ليست عناوين ويب (مثل place: أو javascript:) وتم تخطيها</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="56" />
            <source>No bookmarks found in that file.</source>
            <translation>لم يُعثر على إشارات مرجعية في هذا الملف.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="57" />
            <source>There's nothing new to import from that file.</source>
            <translation>لا يوجد شيء جديد لاستيراده من هذا الملف.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="65" />
            <source>Import bookmarks?</source>
            <translation>استيراد الإشارات المرجعية؟</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="70" />
            <source>Import browser bookmarks</source>
            <translation>استيراد الإشارات المرجعية من المتصفح</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="76" />
            <source>%1 and %2 will be added.</source>
            <translation>ستتم إضافة %1 و%2.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="80" />
            <source>1 existing category will be added to</source>
            <translation>ستُضاف عناصر إلى تصنيف موجود واحد</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="81" />
            <source>%n existing categories will be added to</source>
            <translation>
                <numerusform>ستُضاف عناصر إلى %n تصنيف موجود</numerusform>
                <numerusform>ستُضاف عناصر إلى تصنيف موجود واحد</numerusform>
                <numerusform>ستُضاف عناصر إلى تصنيفين موجودين</numerusform>
                <numerusform>ستُضاف عناصر إلى %n تصنيفات موجودة</numerusform>
                <numerusform>ستُضاف عناصر إلى %n تصنيفًا موجودًا</numerusform>
                <numerusform>ستُضاف عناصر إلى %n تصنيف موجود</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="82" />
            <source>. Nothing is replaced or deleted.</source>
            <translation>. لن يُستبدل أو يُحذف أي شيء.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="86" />
            <source>1 bookmark is already saved and will be skipped</source>
            <translation>إشارة مرجعية واحدة محفوظة مسبقًا وسيتم تخطيها</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="87" />
            <source>%n bookmarks are already saved and will be skipped</source>
            <translation>
                <numerusform>%n إشارة مرجعية محفوظة مسبقًا وسيتم تخطيها</numerusform>
                <numerusform>إشارة مرجعية واحدة محفوظة مسبقًا وسيتم تخطيها</numerusform>
                <numerusform>إشارتان مرجعيتان محفوظتان مسبقًا وسيتم تخطيهما</numerusform>
                <numerusform>%n إشارات مرجعية محفوظة مسبقًا وسيتم تخطيها</numerusform>
                <numerusform>%n إشارة مرجعية محفوظة مسبقًا وسيتم تخطيها</numerusform>
                <numerusform>%n إشارة مرجعية محفوظة مسبقًا وسيتم تخطيها</numerusform>
            </translation>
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
            <translation>إشارة مرجعية واحدة خارج أي مجلد وسيتم تخطيها</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="93" />
            <source>%n bookmarks sit outside any folder and will be skipped</source>
            <translation>
                <numerusform>%n إشارة مرجعية خارج أي مجلد وسيتم تخطيها</numerusform>
                <numerusform>إشارة مرجعية واحدة خارج أي مجلد وسيتم تخطيها</numerusform>
                <numerusform>إشارتان مرجعيتان خارج أي مجلد وسيتم تخطيهما</numerusform>
                <numerusform>%n إشارات مرجعية خارج أي مجلد وسيتم تخطيها</numerusform>
                <numerusform>%n إشارة مرجعية خارج أي مجلد وسيتم تخطيها</numerusform>
                <numerusform>%n إشارة مرجعية خارج أي مجلد وسيتم تخطيها</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="95" />
            <source>. Choose a category instead of the top level to keep them.</source>
            <translation>. اختر تصنيفًا بدلًا من المستوى الأعلى للاحتفاظ بها.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="104" />
            <source>Imported %1 and %2</source>
            <translation>تم استيراد %1 و%2</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="108" />
            <source>1 bookmark skipped</source>
            <translation>تم تخطي إشارة مرجعية واحدة</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="109" />
            <source>%n bookmarks skipped</source>
            <translation>
                <numerusform>تم تخطي %n إشارة مرجعية</numerusform>
                <numerusform>تم تخطي إشارة مرجعية واحدة</numerusform>
                <numerusform>تم تخطي إشارتين مرجعيتين</numerusform>
                <numerusform>تم تخطي %n إشارات مرجعية</numerusform>
                <numerusform>تم تخطي %n إشارة مرجعية</numerusform>
                <numerusform>تم تخطي %n إشارة مرجعية</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="14" />
            <source>%n new categories</source>
            <translation>
                <numerusform>%n تصنيف جديد</numerusform>
                <numerusform>تصنيف جديد واحد</numerusform>
                <numerusform>تصنيفين جديدين</numerusform>
                <numerusform>%n تصنيفات جديدة</numerusform>
                <numerusform>%n تصنيفًا جديدًا</numerusform>
                <numerusform>%n تصنيف جديد</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="23" />
            <source>%n new links</source>
            <translation>
                <numerusform>%n رابط جديد</numerusform>
                <numerusform>رابط جديد واحد</numerusform>
                <numerusform>رابطين جديدين</numerusform>
                <numerusform>%n روابط جديدة</numerusform>
                <numerusform>%n رابطًا جديدًا</numerusform>
                <numerusform>%n رابط جديد</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="30" />
            <source>%n categories</source>
            <translation>
                <numerusform>%n تصنيف</numerusform>
                <numerusform>تصنيف واحد</numerusform>
                <numerusform>تصنيفين</numerusform>
                <numerusform>%n تصنيفات</numerusform>
                <numerusform>%n تصنيفًا</numerusform>
                <numerusform>%n تصنيف</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bookmark_import/domain/bookmark_import_messages.cpp" line="37" />
            <source>%n links</source>
            <translation>
                <numerusform>%n رابط</numerusform>
                <numerusform>رابط واحد</numerusform>
                <numerusform>رابطين</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n رابطًا</numerusform>
                <numerusform>%n رابط</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/netscape_bookmark_parser.cpp" line="383" />
            <source>That file nests its markup too deeply to be a bookmark export.</source>
            <translation>يتداخل ترميز هذا الملف بعمق يفوق ما يكون عليه ملف تصدير للإشارات المرجعية.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/chromium_bookmarks_reader.cpp" line="126" />
            <source>That browser's bookmarks are larger than %1 MiB.</source>
            <translation>الإشارات المرجعية لهذا المتصفح أكبر من %1 ميبيبايت.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/chromium_bookmarks_reader.cpp" line="129" />
            <source>That file isn't a browser's bookmarks.</source>
            <translation>هذا الملف ليس ملف إشارات مرجعية لمتصفح.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/chromium_bookmarks_reader.cpp" line="131" />
            <location filename="../features/bookmark_import/domain/netscape_bookmark_parser.cpp" line="385" />
            <source>That file nests its folders more than %1 levels deep. Nothing was imported.</source>
            <translation>تتداخل المجلدات في هذا الملف بأكثر من %1 مستوى. لم يُستورد أي شيء.</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/chromium_bookmarks_reader.cpp" line="135" />
            <source>That browser's bookmarks can't be read: %1</source>
            <translation>تتعذّر قراءة الإشارات المرجعية لهذا المتصفح: %1</translation>
        </message>
        <message>
            <location filename="../features/bookmark_import/domain/netscape_bookmark_parser.cpp" line="391" />
            <source>That file takes too long to read as a bookmark export.</source>
            <translation>تستغرق قراءة هذا الملف كملف تصدير للإشارات المرجعية وقتًا طويلًا جدًا.</translation>
        </message>
    </context>
    <context>
        <name>BulkActions</name>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="12" />
            <source>1 link</source>
            <translation>رابط واحد</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="13" />
            <source>%n links</source>
            <translation>
                <numerusform>%n رابط</numerusform>
                <numerusform>رابط واحد</numerusform>
                <numerusform>رابطين</numerusform>
                <numerusform>%n روابط</numerusform>
                <numerusform>%n رابطًا</numerusform>
                <numerusform>%n رابط</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="19" />
            <source>1 category</source>
            <translation>تصنيف واحد</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="20" />
            <source>%n categories</source>
            <translation>
                <numerusform>%n تصنيف</numerusform>
                <numerusform>تصنيف واحد</numerusform>
                <numerusform>تصنيفين</numerusform>
                <numerusform>%n تصنيفات</numerusform>
                <numerusform>%n تصنيفًا</numerusform>
                <numerusform>%n تصنيف</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="27" />
            <source>%1 selected</source>
            <translation>تم تحديد %1</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="32" />
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="37" />
            <source>Move %1 to…</source>
            <translation>نقل %1 إلى…</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="42" />
            <source>Move here</source>
            <translation>نقل إلى هنا</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="47" />
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="52" />
            <source>Delete %1?</source>
            <translation>حذف %1؟</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="57" />
            <source>They will be moved to Trash.</source>
            <translation>سيتم نقلها إلى سلة المهملات.</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="70" />
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="76" />
            <source>1 item moved</source>
            <translation>نُقل عنصر واحد</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="77" />
            <source>%n items moved</source>
            <translation>
                <numerusform>نُقل %n عنصر</numerusform>
                <numerusform>نُقل عنصر واحد</numerusform>
                <numerusform>نُقل عنصران</numerusform>
                <numerusform>نُقلت %n عناصر</numerusform>
                <numerusform>نُقل %n عنصرًا</numerusform>
                <numerusform>نُقل %n عنصر</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="82" />
            <source>Moved to %1</source>
            <translation>نُقلت إلى %1</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="88" />
            <source>1 link added to Favorites</source>
            <translation>أُضيف رابط واحد إلى المفضلة</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="89" />
            <source>%n links added to Favorites</source>
            <translation>
                <numerusform>أُضيف %n رابط إلى المفضلة</numerusform>
                <numerusform>أُضيف رابط واحد إلى المفضلة</numerusform>
                <numerusform>أُضيف رابطان إلى المفضلة</numerusform>
                <numerusform>أُضيفت %n روابط إلى المفضلة</numerusform>
                <numerusform>أُضيف %n رابطًا إلى المفضلة</numerusform>
                <numerusform>أُضيف %n رابط إلى المفضلة</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="95" />
            <source>1 link removed from Favorites</source>
            <translation>أُزيل رابط واحد من المفضلة</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="96" />
            <source>%n links removed from Favorites</source>
            <translation>
                <numerusform>أُزيل %n رابط من المفضلة</numerusform>
                <numerusform>أُزيل رابط واحد من المفضلة</numerusform>
                <numerusform>أُزيل رابطان من المفضلة</numerusform>
                <numerusform>أُزيلت %n روابط من المفضلة</numerusform>
                <numerusform>أُزيل %n رابطًا من المفضلة</numerusform>
                <numerusform>أُزيل %n رابط من المفضلة</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="102" />
            <source>1 item moved to Trash</source>
            <translation>نُقل عنصر واحد إلى سلة المهملات</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="103" />
            <source>%n items moved to Trash</source>
            <translation>
                <numerusform>نُقل %n عنصر إلى سلة المهملات</numerusform>
                <numerusform>نُقل عنصر واحد إلى سلة المهملات</numerusform>
                <numerusform>نُقل عنصران إلى سلة المهملات</numerusform>
                <numerusform>نُقلت %n عناصر إلى سلة المهملات</numerusform>
                <numerusform>نُقل %n عنصرًا إلى سلة المهملات</numerusform>
                <numerusform>نُقل %n عنصر إلى سلة المهملات</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="106" />
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="107" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="108" />
            <source>Select all</source>
            <translation>تحديد الكل</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="109" />
            <source>Add to favorites</source>
            <translation>إضافة إلى المفضلة</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="112" />
            <source>Remove from favorites</source>
            <translation>إزالة من المفضلة</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/domain/bulk_action_texts.cpp" line="114" />
            <source>Move</source>
            <translation>نقل</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/presentation/bulk_actions.cpp" line="118" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
    </context>
    <context>
        <name>CaptureController</name>
        <message>
            <location filename="../features/capture/presentation/capture_controller.cpp" line="23" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/capture_controller.cpp" line="207" />
            <source>Title can't be empty</source>
            <translation>لا يمكن أن يكون العنوان فارغًا</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/capture_controller.cpp" line="269" />
            <source>Name can't be empty</source>
            <translation>لا يمكن أن يكون الاسم فارغًا</translation>
        </message>
    </context>
    <context>
        <name>CaptureScreen</name>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="82" />
            <source>Saved to %1</source>
            <translation>حُفظ في %1</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="103" />
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="267" />
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="280" />
            <source>Choose a category</source>
            <translation>اختر تصنيفًا</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="104" />
            <source>Select this folder</source>
            <translation>تحديد هذا المجلد</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="171" />
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="402" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="175" />
            <source>Save link</source>
            <translation>حفظ الرابط</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="179" />
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="228" />
            <source>Title</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="260" />
            <source>Category</source>
            <translation>التصنيف</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="277" />
            <source>Change</source>
            <translation>تغيير</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="279" />
            <source>Change category, %1</source>
            <translation>تغيير التصنيف، %1</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="295" />
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="318" />
            <source>Create a new category</source>
            <translation>إنشاء تصنيف جديد</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="341" />
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="388" />
            <source>A link with this URL already exists in this category. Add it anyway?</source>
            <translation>يحتوي هذا التصنيف بالفعل على رابط له عنوان URL نفسه. هل تريد إضافته رغم ذلك؟</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="379" />
            <source>Duplicate link</source>
            <translation>رابط مكرر</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="408" />
            <source>Add anyway</source>
            <translation>إضافة رغم ذلك</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="441" />
            <source>New category</source>
            <translation>تصنيف جديد</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="455" />
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <location filename="../features/capture/presentation/CaptureScreen.qml" line="466" />
            <source>Create</source>
            <translation>إنشاء</translation>
        </message>
    </context>
    <context>
        <name>CategoryActions</name>
        <message>
            <location filename="../features/categories/presentation/category_actions.cpp" line="38" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/category_actions.cpp" line="49" />
            <source>Category moved to Trash</source>
            <translation>نُقل التصنيف إلى سلة المهملات</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/category_actions.cpp" line="50" />
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/category_actions.cpp" line="288" />
            <source>No link found on the clipboard</source>
            <translation>لا يوجد رابط في الحافظة</translation>
        </message>
    </context>
    <context>
        <name>CategoryContentsView</name>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="100" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="108" />
            <source>This category is empty</source>
            <translation>هذا التصنيف فارغ</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="109" />
            <source>Add a link or a subcategory with the + button.</source>
            <translation>أضف رابطًا أو تصنيفًا فرعيًا بالزر +.</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="123" />
            <source>Search in this category</source>
            <translation>ابحث في هذا التصنيف</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="133" />
            <source>Subcategories</source>
            <translation>التصنيفات الفرعية</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="150" />
            <source>Links</source>
            <translation>الروابط</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryContentsView.qml" line="166" />
            <source>No results for “%1”</source>
            <translation>لا توجد نتائج لـ “%1”</translation>
        </message>
    </context>
    <context>
        <name>CategoryDeleteDialog</name>
        <message>
            <location filename="../features/categories/presentation/CategoryDeleteDialog.qml" line="24" />
            <source>Delete category?</source>
            <translation>حذف التصنيف؟</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryDeleteDialog.qml" line="81" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryDeleteDialog.qml" line="88" />
            <source>Move contents…</source>
            <translation>نقل المحتويات…</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryDeleteDialog.qml" line="96" />
            <source>Delete everything</source>
            <translation>حذف الكل</translation>
        </message>
    </context>
    <context>
        <name>CategoryFlows</name>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="18" />
            <source>Move to…</source>
            <translation>نقل إلى…</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="19" />
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="70" />
            <source>Move here</source>
            <translation>نقل إلى هنا</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="39" />
            <source>Delete category?</source>
            <translation>حذف التصنيف؟</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="40" />
            <source>"%1" will be moved to Trash.</source>
            <translation>سيُنقل "%1" إلى سلة المهملات.</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="41" />
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFlows.qml" line="69" />
            <source>Move contents to…</source>
            <translation>نقل المحتويات إلى…</translation>
        </message>
    </context>
    <context>
        <name>CategoryFormController</name>
        <message>
            <location filename="../features/categories/presentation/category_form_controller.cpp" line="244" />
            <source>Name can't be empty</source>
            <translation>لا يمكن أن يكون الاسم فارغًا</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/category_form_controller.cpp" line="280" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
    </context>
    <context>
        <name>CategoryFormScreen</name>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="38" />
            <source>Select this folder</source>
            <translation>تحديد هذا المجلد</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="39" />
            <source>Select parent</source>
            <translation>تحديد التصنيف الأصل</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="182" />
            <source>Edit category</source>
            <translation>تعديل التصنيف</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="182" />
            <source>New category</source>
            <translation>تصنيف جديد</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="194" />
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="194" />
            <source>Create</source>
            <translation>إنشاء</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="247" />
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="263" />
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="292" />
            <source>Parent</source>
            <translation>التصنيف الأصل</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="293" />
            <source>None (top level)</source>
            <translation>بلا (المستوى الأعلى)</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="303" />
            <source>Color</source>
            <translation>اللون</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="319" />
            <source>No color</source>
            <translation>بلا لون</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="330" />
            <source>Color %1</source>
            <translation>اللون %1</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="338" />
            <source>Icon</source>
            <translation>الأيقونة</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="348" />
            <source>Tap to choose</source>
            <translation>انقر للاختيار</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="349" />
            <source>None</source>
            <translation>بلا</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="350" />
            <source>Emoji selected</source>
            <translation>تم تحديد رمز تعبيري</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryFormScreen.qml" line="350" />
            <source>Icon selected</source>
            <translation>تم تحديد أيقونة</translation>
        </message>
    </context>
    <context>
        <name>CategoryHeader</name>
        <message>
            <location filename="../features/categories/presentation/CategoryHeader.qml" line="30" />
            <source>Unpin</source>
            <translation>إلغاء التثبيت</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryHeader.qml" line="30" />
            <source>Pin to top</source>
            <translation>تثبيت في الأعلى</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryHeader.qml" line="31" />
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryHeader.qml" line="32" />
            <source>Move</source>
            <translation>نقل</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryHeader.qml" line="87" />
            <source>More options</source>
            <translation>مزيد من الخيارات</translation>
        </message>
    </context>
    <context>
        <name>CategoryIcons</name>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="156" />
            <source>Folder</source>
            <translation>مجلد</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="157" />
            <source>Work</source>
            <translation>العمل</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="158" />
            <source>School</source>
            <translation>المدرسة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="159" />
            <source>Code</source>
            <translation>البرمجة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="160" />
            <source>Shopping</source>
            <translation>التسوق</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="161" />
            <source>Movies</source>
            <translation>الأفلام</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="162" />
            <source>Music</source>
            <translation>الموسيقى</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="163" />
            <source>Books</source>
            <translation>الكتب</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="164" />
            <source>Favorite</source>
            <translation>مفضّل</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="165" />
            <source>Home</source>
            <translation>المنزل</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="166" />
            <source>Cloud</source>
            <translation>السحابة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="167" />
            <source>Travel</source>
            <translation>السفر</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="168" />
            <source>Sports</source>
            <translation>الرياضة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="169" />
            <source>Food</source>
            <translation>الطعام</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="170" />
            <source>Science</source>
            <translation>العلوم</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="171" />
            <source>Finance</source>
            <translation>المال</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="172" />
            <source>News</source>
            <translation>الأخبار</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="173" />
            <source>Games</source>
            <translation>الألعاب</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="174" />
            <source>Health</source>
            <translation>الصحة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="175" />
            <source>Pets</source>
            <translation>الحيوانات الأليفة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="176" />
            <source>Photography</source>
            <translation>التصوير</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="177" />
            <source>Art</source>
            <translation>الفن</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="178" />
            <source>Fitness</source>
            <translation>اللياقة البدنية</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="179" />
            <source>Family</source>
            <translation>العائلة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="180" />
            <source>Tools</source>
            <translation>الأدوات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="181" />
            <source>Cars</source>
            <translation>السيارات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="182" />
            <source>Real estate</source>
            <translation>العقارات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="183" />
            <source>Legal</source>
            <translation>القانون</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="184" />
            <source>Fashion</source>
            <translation>الأزياء</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="185" />
            <source>Beauty</source>
            <translation>الجمال</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="186" />
            <source>Garden</source>
            <translation>الحديقة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="187" />
            <source>Weather</source>
            <translation>الطقس</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="188" />
            <source>Security</source>
            <translation>الأمان</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="189" />
            <source>Email</source>
            <translation>البريد الإلكتروني</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="190" />
            <source>Phone</source>
            <translation>الهاتف</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="191" />
            <source>Chat</source>
            <translation>الدردشة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="192" />
            <source>Calendar</source>
            <translation>التقويم</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="193" />
            <source>Documents</source>
            <translation>المستندات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="194" />
            <source>Business</source>
            <translation>الأعمال</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="195" />
            <source>Gifts</source>
            <translation>الهدايا</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="196" />
            <source>Video</source>
            <translation>الفيديو</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="197" />
            <source>TV</source>
            <translation>التلفاز</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="198" />
            <source>Podcasts</source>
            <translation>البودكاست</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="199" />
            <source>Maps</source>
            <translation>الخرائط</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="200" />
            <source>Flag</source>
            <translation>العلم</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="201" />
            <source>Ideas</source>
            <translation>الأفكار</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="202" />
            <source>Startup</source>
            <translation>الشركات الناشئة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="203" />
            <source>Puzzles</source>
            <translation>الألغاز</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="204" />
            <source>Design</source>
            <translation>التصميم</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="205" />
            <source>Theater</source>
            <translation>المسرح</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="206" />
            <source>Museums</source>
            <translation>المتاحف</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="207" />
            <source>History</source>
            <translation>التاريخ</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="208" />
            <source>Psychology</source>
            <translation>علم النفس</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="209" />
            <source>Nature</source>
            <translation>الطبيعة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="210" />
            <source>Beach</source>
            <translation>الشاطئ</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="211" />
            <source>Hiking</source>
            <translation>المشي لمسافات طويلة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="212" />
            <source>Swimming</source>
            <translation>السباحة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="213" />
            <source>Coffee</source>
            <translation>القهوة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="214" />
            <source>Construction</source>
            <translation>البناء</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="215" />
            <source>Industry</source>
            <translation>الصناعة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="216" />
            <source>Agriculture</source>
            <translation>الزراعة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="217" />
            <source>Kitchen</source>
            <translation>المطبخ</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="218" />
            <source>Hotels</source>
            <translation>الفنادق</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="219" />
            <source>Furniture</source>
            <translation>الأثاث</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="220" />
            <source>Jewelry</source>
            <translation>المجوهرات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="221" />
            <source>Watches</source>
            <translation>الساعات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="222" />
            <source>Headphones</source>
            <translation>سماعات الرأس</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="223" />
            <source>Computers</source>
            <translation>الحواسيب</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="224" />
            <source>Printing</source>
            <translation>الطباعة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="225" />
            <source>Wi-Fi</source>
            <translation>شبكة Wi-Fi</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="226" />
            <source>Storage</source>
            <translation>التخزين</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="227" />
            <source>Lock</source>
            <translation>القفل</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="228" />
            <source>Savings</source>
            <translation>المدخرات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="229" />
            <source>Credit card</source>
            <translation>بطاقة الائتمان</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="230" />
            <source>Receipts</source>
            <translation>الإيصالات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="231" />
            <source>Calculator</source>
            <translation>الآلة الحاسبة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="232" />
            <source>Biotech</source>
            <translation>التقنية الحيوية</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="233" />
            <source>World</source>
            <translation>العالم</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="234" />
            <source>Trophies</source>
            <translation>الجوائز</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="235" />
            <source>Verified</source>
            <translation>موثّق</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="236" />
            <source>Volunteering</source>
            <translation>التطوع</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="237" />
            <source>Celebrations</source>
            <translation>الاحتفالات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="238" />
            <source>Childcare</source>
            <translation>رعاية الأطفال</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="239" />
            <source>Groups</source>
            <translation>المجموعات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="240" />
            <source>Self-improvement</source>
            <translation>تطوير الذات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="241" />
            <source>Medication</source>
            <translation>الأدوية</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="242" />
            <source>Mountains</source>
            <translation>الجبال</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="243" />
            <source>Parks</source>
            <translation>الحدائق العامة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="244" />
            <source>Trains</source>
            <translation>القطارات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="245" />
            <source>Cycling</source>
            <translation>ركوب الدراجات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="246" />
            <source>Cleaning</source>
            <translation>التنظيف</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="247" />
            <source>Currency</source>
            <translation>العملات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="248" />
            <source>Stocks</source>
            <translation>الأسهم</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="249" />
            <source>Charts</source>
            <translation>الرسوم البيانية</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="250" />
            <source>Insights</source>
            <translation>الرؤى</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="251" />
            <source>Library</source>
            <translation>المكتبة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="252" />
            <source>Microphone</source>
            <translation>الميكروفون</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="253" />
            <source>Images</source>
            <translation>الصور</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="254" />
            <source>Architecture</source>
            <translation>العمارة</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="255" />
            <source>Repairs</source>
            <translation>الإصلاحات</translation>
        </message>
        <message>
            <location filename="../core/theme/app_category_icons.cpp" line="256" />
            <source>Badges</source>
            <translation>الشارات</translation>
        </message>
    </context>
    <context>
        <name>CategoryPickerModel</name>
        <message>
            <location filename="../features/categories/presentation/category_picker_model.cpp" line="139" />
            <source>No folders inside this one</source>
            <translation>لا توجد مجلدات داخل هذا المجلد</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/category_picker_model.cpp" line="139" />
            <source>No available categories</source>
            <translation>لا توجد تصنيفات متاحة</translation>
        </message>
    </context>
    <context>
        <name>CategoryPickerPanel</name>
        <message>
            <location filename="../features/categories/presentation/CategoryPickerPanel.qml" line="59" />
            <source>Up one level</source>
            <translation>مستوى واحد للأعلى</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryPickerPanel.qml" line="77" />
            <source>Top level</source>
            <translation>المستوى الأعلى</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryPickerPanel.qml" line="181" />
            <source>%1, has folders inside</source>
            <translation>‏%1، يحتوي على مجلدات</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryPickerPanel.qml" line="266" />
            <source>This isn't a valid destination</source>
            <translation>هذه ليست وجهة صالحة</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryPickerPanel.qml" line="277" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>CategoryRules</name>
        <message>
            <location filename="../features/categories/presentation/category_ui_rules.cpp" line="21" />
            <source>Empty</source>
            <translation>فارغ</translation>
        </message>
    </context>
    <context>
        <name>CategorySuggestionChips</name>
        <message>
            <location filename="../features/organization/presentation/CategorySuggestionChips.qml" line="30" />
            <source>Suggested</source>
            <translation>مقترحة</translation>
        </message>
    </context>
    <context>
        <name>CategoryTile</name>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="95" />
            <source>Unpin</source>
            <translation>إلغاء التثبيت</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="95" />
            <source>Pin to top</source>
            <translation>تثبيت في الأعلى</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="96" />
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="97" />
            <source>Move</source>
            <translation>نقل</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="98" />
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="277" />
            <source>More options for %1</source>
            <translation>مزيد من الخيارات لـ %1</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="65" />
            <source>Pinned</source>
            <translation>مثبّت</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/CategoryTile.qml" line="277" />
            <source>More options</source>
            <translation>مزيد من الخيارات</translation>
        </message>
    </context>
    <context>
        <name>ConfirmDialogHost</name>
        <message>
            <location filename="../core/controls/ConfirmDialogHost.qml" line="97" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>CopyLinkButton</name>
        <message>
            <location filename="../features/links/presentation/CopyLinkButton.qml" line="13" />
            <source>Link copied</source>
            <translation>نُسخ الرابط</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/CopyLinkButton.qml" line="13" />
            <source>Copy</source>
            <translation>نسخ</translation>
        </message>
    </context>
    <context>
        <name>DailyBackups</name>
        <message>
            <location filename="../features/backup/presentation/daily_backup_status.cpp" line="90" />
            <source>No automatic backup yet</source>
            <translation>لا توجد نسخة احتياطية تلقائية بعد</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/daily_backup_status.cpp" line="93" />
            <source>Last automatic backup: %1</source>
            <translation>آخر نسخة احتياطية تلقائية: %1</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/daily_backup_status.cpp" line="102" />
            <source>The last automatic backup failed: %1</source>
            <translation>فشلت آخر نسخة احتياطية تلقائية: %1</translation>
        </message>
    </context>
    <context>
        <name>Dashboard</name>
        <message>
            <location filename="../features/dashboard/presentation/RecentlyOpenedLinksCard.qml" line="11" />
            <location filename="../features/dashboard/domain/usage_list.cpp" line="22" />
            <source>Recently opened</source>
            <translation>المفتوحة مؤخرًا</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/MostUsedLinksCard.qml" line="11" />
            <location filename="../features/dashboard/domain/usage_list.cpp" line="24" />
            <source>Most used</source>
            <translation>الأكثر استخدامًا</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/RecentCategoriesCard.qml" line="11" />
            <location filename="../features/dashboard/domain/usage_list.cpp" line="26" />
            <source>Recent categories</source>
            <translation>التصنيفات المفتوحة مؤخرًا</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/DashboardScreen.qml" line="59" />
            <source>Dashboard</source>
            <translation>لوحة المعلومات</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/DashboardScreen.qml" line="68" />
            <source>Nothing to show yet</source>
            <translation>لا يوجد ما يُعرض بعد</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/DashboardScreen.qml" line="69" />
            <source>Save a few links and this fills in with what you open most.</source>
            <translation>احفظ بعض الروابط وستمتلئ هذه الصفحة بما تفتحه أكثر.</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/dashboard/presentation/DashboardStrip.qml" line="31" />
            <source>%n category(ies)</source>
            <comment>dashboard strip</comment>
            <translation>
                <numerusform>%n تصنيف</numerusform>
                <numerusform>تصنيف واحد</numerusform>
                <numerusform>تصنيفان</numerusform>
                <numerusform>%n تصنيفات</numerusform>
                <numerusform>%n تصنيفًا</numerusform>
                <numerusform>%n تصنيف</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../features/dashboard/presentation/DashboardStrip.qml" line="32" />
            <source>%n link(s)</source>
            <comment>dashboard strip</comment>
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
            <location filename="../features/dashboard/presentation/DashboardStrip.qml" line="33" />
            <source>%1, %2</source>
            <translation>%1، %2</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/DashboardStripTile.qml" line="22" />
            <location filename="../features/dashboard/presentation/DashboardStripTile.qml" line="76" />
            <source>Favorite</source>
            <translation>مفضّل</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/FavoritesCard.qml" line="12" />
            <location filename="../features/dashboard/presentation/StatisticsCard.qml" line="89" />
            <source>Favorites</source>
            <translation>المفضلة</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/FavoritesCard.qml" line="13" />
            <location filename="../features/dashboard/presentation/MostUsedLinksCard.qml" line="12" />
            <location filename="../features/dashboard/presentation/RecentCategoriesCard.qml" line="12" />
            <location filename="../features/dashboard/presentation/RecentlyOpenedLinksCard.qml" line="12" />
            <source>See all</source>
            <translation>عرض الكل</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/StatisticsCard.qml" line="12" />
            <source>Your library</source>
            <translation>مكتبتك</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/StatisticsCard.qml" line="77" />
            <source>Categories</source>
            <translation>التصنيفات</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/StatisticsCard.qml" line="83" />
            <source>Links</source>
            <translation>الروابط</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/StatisticsCard.qml" line="22" />
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/SyncStatusCard.qml" line="12" />
            <source>Sync</source>
            <translation>المزامنة</translation>
        </message>
        <message>
            <location filename="../features/dashboard/presentation/SyncStatusCard.qml" line="81" />
            <source>Sync failed</source>
            <translation>فشلت المزامنة</translation>
        </message>
    </context>
    <context>
        <name>DomainException</name>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="31" />
            <source>Link title cannot be empty.</source>
            <translation>لا يمكن أن يكون عنوان الرابط فارغًا.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="36" />
            <source>Link URL cannot be empty.</source>
            <translation>لا يمكن أن يكون عنوان URL للرابط فارغًا.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="41" />
            <source>Category name cannot be empty.</source>
            <translation>لا يمكن أن يكون اسم التصنيف فارغًا.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="46" />
            <source>Link "%1" not found.</source>
            <translation>لم يُعثر على الرابط "%1".</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="51" />
            <source>Category "%1" not found.</source>
            <translation>لم يُعثر على التصنيف "%1".</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="56" />
            <source>Target category not found.</source>
            <translation>لم يُعثر على التصنيف الوجهة.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="61" />
            <source>Parent category not found.</source>
            <translation>لم يُعثر على التصنيف الأصل.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="66" />
            <source>A category cannot be moved into itself.</source>
            <translation>لا يمكن نقل تصنيف إلى داخله.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="71" />
            <source>A category cannot be moved into one of its own descendants.</source>
            <translation>لا يمكن نقل تصنيف إلى أحد تصنيفاته الفرعية.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="76" />
            <source>Cannot move contents into the category being deleted.</source>
            <translation>لا يمكن نقل المحتويات إلى التصنيف الذي يجري حذفه.</translation>
        </message>
        <message>
            <location filename="../core/errors/domain_exception.cpp" line="82" />
            <source>Cannot move contents into a descendant of the category being deleted.</source>
            <translation>لا يمكن نقل المحتويات إلى أحد التصنيفات الفرعية للتصنيف الذي يجري حذفه.</translation>
        </message>
        <message>
            <location filename="../features/bulk_actions/application/bulk_action_service.cpp" line="91" />
            <source>Cannot move categories into themselves or their own descendants.</source>
            <translation>لا يمكن نقل التصنيفات إلى داخلها أو إلى تصنيفاتها الفرعية.</translation>
        </message>
    </context>
    <context>
        <name>DuplicateCopyRow</name>
        <message>
            <location filename="../features/organization/presentation/DuplicateCopyRow.qml" line="103" />
            <source>Unknown category</source>
            <translation>تصنيف غير معروف</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateCopyRow.qml" line="121" />
            <source>Favorite</source>
            <translation>مفضّل</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateCopyRow.qml" line="144" />
            <source>Open link</source>
            <translation>فتح الرابط</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateCopyRow.qml" line="151" />
            <source>Move</source>
            <translation>نقل</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateCopyRow.qml" line="158" />
            <source>Move to Trash</source>
            <translation>نقل إلى سلة المهملات</translation>
        </message>
    </context>
    <context>
        <name>DuplicateGroupCard</name>
        <message>
            <location filename="../features/organization/presentation/DuplicateGroupCard.qml" line="146" />
            <source>Merge</source>
            <translation>دمج</translation>
        </message>
    </context>
    <context>
        <name>DuplicateMergeDialog</name>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="33" />
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="71" />
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="152" />
            <source>Unknown category</source>
            <translation>تصنيف غير معروف</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="85" />
            <source>Merge copies</source>
            <translation>دمج النسخ</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="129" />
            <source>One link stays. It becomes a favorite if any copy is one, adds up their opens and takes the missing details from the others; the other copies move to Trash.</source>
            <translation>يبقى رابط واحد: يصبح مفضّلًا إذا كانت أي نسخة مفضّلة، وتُجمع مرات فتح النسخ كلها، ويأخذ التفاصيل الناقصة من النسخ الأخرى؛ ثم تُنقل النسخ الأخرى إلى سلة المهملات.</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="138" />
            <source>Copy to keep</source>
            <translation>النسخة التي ستبقى</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="159" />
            <source>Category</source>
            <translation>التصنيف</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="184" />
            <source>Other category…</source>
            <translation>تصنيف آخر…</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="205" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicateMergeDialog.qml" line="211" />
            <source>Merge</source>
            <translation>دمج</translation>
        </message>
    </context>
    <context>
        <name>Duplicates</name>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="9" />
            <source>0 duplicates</source>
            <comment>zero form</comment>
            <translation>لا تكرارات</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="11" />
            <source>1 duplicate</source>
            <translation>تكرار واحد</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="13" />
            <source>2 duplicates</source>
            <comment>two form</comment>
            <translation>تكراران</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="15" />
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
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="18" />
            <source>0 extra copies</source>
            <comment>zero form</comment>
            <translation>لا نسخ إضافية</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="20" />
            <source>1 extra copy</source>
            <translation>نسخة إضافية واحدة</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="22" />
            <source>2 extra copies</source>
            <comment>two form</comment>
            <translation>نسختان إضافيتان</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="24" />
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
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="25" />
            <source>%1 · %2</source>
            <translation>%1 · %2</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="31" />
            <source>0 copies</source>
            <comment>zero form</comment>
            <translation>لا نسخ</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="34" />
            <source>1 copies</source>
            <comment>one form</comment>
            <translation>نسخة واحدة</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="36" />
            <source>2 copies</source>
            <translation>نسختان</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="37" />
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
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="45" />
            <source>Delete 0 copies</source>
            <comment>zero form</comment>
            <translation>لا شيء للحذف</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="47" />
            <source>Delete 1 copy</source>
            <translation>حذف نسخة واحدة</translation>
        </message>
        <message>
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="49" />
            <source>Delete 2 copies</source>
            <comment>two form</comment>
            <translation>حذف نسختين</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="50" />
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
        <message numerus="yes">
            <location filename="../features/organization/domain/duplicate_texts.cpp" line="55" />
            <source>%n copies merged into one</source>
            <translation>
                <numerusform>لم تُدمج أي نسخة</numerusform>
                <numerusform>دُمجت نسخة واحدة</numerusform>
                <numerusform>دُمجت نسختان في نسخة واحدة</numerusform>
                <numerusform>دُمجت %n نسخ في نسخة واحدة</numerusform>
                <numerusform>دُمجت %n نسخةً في نسخة واحدة</numerusform>
                <numerusform>دُمجت %n نسخة في نسخة واحدة</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/duplicates_screen_controller.cpp" line="24" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/duplicates_screen_controller.cpp" line="258" />
            <source>Keep only the selected copy?</source>
            <translation>هل تريد الاحتفاظ بالنسخة المحددة فقط؟</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/duplicates_screen_controller.cpp" line="259" />
            <source>The other copies move to Trash. You can undo this.</source>
            <translation>ستُنقل النسخ الأخرى إلى سلة المهملات. يمكنك التراجع عن ذلك.</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/duplicates_screen_controller.cpp" line="260" />
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/duplicates_screen_controller.cpp" line="382" />
            <source>Added %1</source>
            <translation>أُضيف في %1</translation>
        </message>
        <message>
            <location filename="../features/organization/application/duplicate_merge_service.cpp" line="18" />
            <source>The copy to keep is no longer in your library.</source>
            <translation>لم تعد النسخة التي اخترت إبقاءها موجودة في مكتبتك.</translation>
        </message>
        <message>
            <location filename="../features/organization/application/duplicate_merge_service.cpp" line="24" />
            <source>The other copies are no longer in your library.</source>
            <translation>لم تعد النسخ الأخرى موجودة في مكتبتك.</translation>
        </message>
    </context>
    <context>
        <name>DuplicatesScreen</name>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="72" />
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="76" />
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="147" />
            <source>Duplicate links</source>
            <translation>الروابط المكررة</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="84" />
            <source>Only within the same category</source>
            <translation>داخل التصنيف نفسه فقط</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="111" />
            <source>Looking for duplicates</source>
            <translation>جارٍ البحث عن التكرارات</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="119" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="127" />
            <source>No duplicates found</source>
            <translation>لم يُعثر على تكرارات</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="129" />
            <source>No category holds the same link twice. Turn this off to also see copies filed in different categories.</source>
            <translation>لا يحتوي أي تصنيف على الرابط نفسه مرتين. أوقف هذا الخيار لترى أيضًا النسخ المحفوظة في تصنيفات مختلفة.</translation>
        </message>
        <message>
            <location filename="../features/organization/presentation/DuplicatesScreen.qml" line="130" />
            <source>Every link in your library is unique.</source>
            <translation>كل رابط في مكتبتك فريد.</translation>
        </message>
    </context>
    <context>
        <name>EmojiDialog</name>
        <message>
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="58" />
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="71" />
            <source>Choose an emoji</source>
            <translation>اختر رمزًا تعبيريًا</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="96" />
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="109" />
            <source>Type or paste an emoji</source>
            <translation>اكتب رمزًا تعبيريًا أو الصقه</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="109" />
            <source>Enter exactly one emoji</source>
            <translation>أدخل رمزًا تعبيريًا واحدًا فقط</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="125" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/EmojiDialog.qml" line="132" />
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
    </context>
    <context>
        <name>FavoritesScreen</name>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="59" />
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="157" />
            <source>Favorites</source>
            <translation>المفضلة</translation>
        </message>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="98" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="105" />
            <source>No favorites yet</source>
            <translation>لا توجد روابط مفضّلة بعد</translation>
        </message>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="106" />
            <source>Tap the star on any link to add it here.</source>
            <translation>انقر على النجمة في أي رابط لإضافته هنا.</translation>
        </message>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="125" />
            <source>Search favorites</source>
            <translation>ابحث في المفضلة</translation>
        </message>
        <message>
            <location filename="../features/favorites/presentation/FavoritesScreen.qml" line="138" />
            <source>No results for “%1”</source>
            <translation>لا توجد نتائج لـ “%1”</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <location filename="../core/platform/file_dialogs.cpp" line="43" />
            <source>Files (%1)</source>
            <translation>الملفات (%1)</translation>
        </message>
        <message>
            <location filename="../core/platform/file_dialogs.cpp" line="43" />
            <source>All files (*)</source>
            <translation>كل الملفات (*)</translation>
        </message>
        <message>
            <location filename="../core/platform/file_dialogs.cpp" line="151" />
            <location filename="../core/platform/file_dialogs.cpp" line="156" />
            <source>Couldn't read "%1": %2</source>
            <translation>تعذّرت قراءة "%1": %2</translation>
        </message>
        <message>
            <location filename="../core/platform/file_dialogs.cpp" line="153" />
            <source>"%1" is too large to read</source>
            <translation>الملف "%1" كبير جدًا ولا يمكن قراءته</translation>
        </message>
    </context>
    <context>
        <name>FilePickerDialog</name>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="127" />
            <source>Parent folder</source>
            <translation>المجلد الأعلى</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="157" />
            <location filename="../core/controls/FilePickerDialog.qml" line="159" />
            <source>Files</source>
            <translation>الملفات</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="221" />
            <source>No files here</source>
            <translation>لا توجد ملفات هنا</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="240" />
            <location filename="../core/controls/FilePickerDialog.qml" line="248" />
            <source>File name</source>
            <translation>اسم الملف</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="260" />
            <source>“%1” already exists. Choose Replace to save over it.</source>
            <translation>يوجد ملف باسم «%1» بالفعل. اختر «استبدال» للحفظ فوقه.</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="272" />
            <source>Show</source>
            <translation>عرض</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="286" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="293" />
            <source>Replace</source>
            <translation>استبدال</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="293" />
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <location filename="../core/controls/FilePickerDialog.qml" line="293" />
            <source>Open</source>
            <translation>فتح</translation>
        </message>
    </context>
    <context>
        <name>FirstRunWelcome</name>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="51" />
            <source>Welcome to Quillbox</source>
            <translation>مرحبًا بك في Quillbox</translation>
        </message>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="59" />
            <source>Keep your links organized in categories you can nest as deeply as you like — everything stays on your device and works offline.</source>
            <translation>نظّم روابطك في تصنيفات يمكنك أن تضع بعضها داخل بعض بأي عمق تريده — كل شيء يبقى على جهازك ويعمل دون اتصال بالإنترنت.</translation>
        </message>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="69" />
            <source>Create my first category</source>
            <translation>إنشاء تصنيفي الأول</translation>
        </message>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="77" />
            <source>Import browser bookmarks</source>
            <translation>استيراد الإشارات المرجعية من المتصفح</translation>
        </message>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="100" />
            <source>Skip for now</source>
            <translation>تخطي الآن</translation>
        </message>
    </context>
    <context>
        <name>FolderReveal</name>
        <message>
            <location filename="../features/backup/presentation/folder_reveal.cpp" line="31" />
            <source>No file manager opened the folder. It is at %1</source>
            <translation>لم يفتح أي مدير ملفات المجلد. مكانه: %1</translation>
        </message>
        <message>
            <location filename="../features/backup/presentation/folder_reveal.cpp" line="33" />
            <source>Copy</source>
            <translation>نسخ</translation>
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
            <translation>بحث</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/HomeScreen.qml" line="223" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/HomeScreen.qml" line="232" />
            <source>No categories yet</source>
            <translation>لا توجد تصنيفات بعد</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/HomeScreen.qml" line="233" />
            <source>Tap + to create your first category.</source>
            <translation>انقر على + لإنشاء تصنيفك الأول.</translation>
        </message>
    </context>
    <context>
        <name>IconPickerSheet</name>
        <message>
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="136" />
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="138" />
            <source>Choose an icon</source>
            <translation>اختر أيقونة</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="147" />
            <source>Search icons</source>
            <translation>ابحث في الأيقونات</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="171" />
            <source>No icon</source>
            <translation>بلا أيقونة</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="178" />
            <source>Emoji</source>
            <translation>رمز تعبيري</translation>
        </message>
        <message>
            <location filename="../features/categories/presentation/IconPickerSheet.qml" line="191" />
            <source>No results for “%1”</source>
            <translation>لا توجد نتائج لـ “%1”</translation>
        </message>
    </context>
    <context>
        <name>InlineSpinner</name>
        <message>
            <location filename="../core/controls/InlineSpinner.qml" line="14" />
            <source>Working</source>
            <translation>جارٍ التنفيذ</translation>
        </message>
    </context>
    <context>
        <name>LanguageChoice</name>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="119" />
            <source>System</source>
            <translation>لغة النظام</translation>
        </message>
    </context>
    <context>
        <name>LinkActions</name>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="126" />
            <source>Moved to %1</source>
            <translation>نُقل إلى %1</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="183" />
            <location filename="../features/links/presentation/link_actions.cpp" line="194" />
            <location filename="../features/links/presentation/link_actions.cpp" line="218" />
            <location filename="../features/links/presentation/link_actions.cpp" line="231" />
            <source>Couldn't open the link</source>
            <translation>تعذّر فتح الرابط</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="237" />
            <source>Open this link?</source>
            <translation>هل تريد فتح هذا الرابط؟</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="238" />
            <source>This link starts with %1, not a web address, and will be opened by whatever program handles it:
%2</source>
            <translation>يبدأ هذا الرابط بـ %1 وليس عنوان ويب، وسيفتحه البرنامج الذي يتعامل مع هذا النوع من الروابط:
%2</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="241" />
            <source>Open</source>
            <translation>فتح</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="250" />
            <source>Link copied</source>
            <translation>نُسخ الرابط</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="299" />
            <source>Move link to…</source>
            <translation>نقل الرابط إلى…</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="300" />
            <source>Move here</source>
            <translation>نقل إلى هنا</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="308" />
            <source>The link is in this category</source>
            <translation>الرابط موجود في هذا التصنيف</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="47" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="96" />
            <source>Link moved to Trash</source>
            <translation>نُقل الرابط إلى سلة المهملات</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_actions.cpp" line="97" />
            <location filename="../features/links/presentation/link_actions.cpp" line="131" />
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
    </context>
    <context>
        <name>LinkCheckController</name>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="31" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="118" />
            <source>All links</source>
            <translation>كل الروابط</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="317" />
            <source>Couldn't save the results</source>
            <translation>تعذّر حفظ النتائج</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="389" />
            <source>%n link(s) updated to the new address</source>
            <translation>
                <numerusform>تم تحديث 0 رابط إلى العنوان الجديد</numerusform>
                <numerusform>تم تحديث رابط واحد إلى العنوان الجديد</numerusform>
                <numerusform>تم تحديث رابطين إلى العنوان الجديد</numerusform>
                <numerusform>تم تحديث %n روابط إلى العنوان الجديد</numerusform>
                <numerusform>تم تحديث %n رابطًا إلى العنوان الجديد</numerusform>
                <numerusform>تم تحديث %n رابط إلى العنوان الجديد</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="435" />
            <source>Checked %1 of %2</source>
            <translation>تم فحص %1 من %2</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="442" />
            <source>Checked on %1</source>
            <translation>تاريخ الفحص: %1</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="443" />
            <source>%n link(s) fine</source>
            <translation>
                <numerusform>لا روابط سليمة</numerusform>
                <numerusform>رابط واحد سليم</numerusform>
                <numerusform>رابطان سليمان</numerusform>
                <numerusform>%n روابط سليمة</numerusform>
                <numerusform>%n رابطًا سليمًا</numerusform>
                <numerusform>%n رابط سليم</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="445" />
            <source>stopped after %1 of %2</source>
            <translation>توقّف الفحص بعد %1 من %2</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="452" />
            <source>Broken</source>
            <translation>معطّلة</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="454" />
            <source>Moved</source>
            <translation>منقولة</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="456" />
            <source>Unreachable</source>
            <translation>يتعذّر الوصول إليها</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="465" />
            <source>Moved for good (HTTP %1)</source>
            <translation>نُقل نهائيًا (HTTP %1)</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="466" />
            <source>HTTP %1</source>
            <translation>خطأ HTTP %1</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="467" />
            <source>Host not found</source>
            <translation>لم يُعثر على الخادم</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="468" />
            <source>Connection refused</source>
            <translation>رُفض الاتصال</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="469" />
            <source>No answer in time</source>
            <translation>لم يصل رد في الوقت المحدد</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="470" />
            <source>Too many redirects</source>
            <translation>عمليات إعادة توجيه كثيرة جدًا</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="471" />
            <source>Redirects to an address that isn't followed</source>
            <translation>يعيد التوجيه إلى عنوان لا تتم متابعته</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/link_check_controller.cpp" line="475" />
            <source>Network error</source>
            <translation>خطأ في الشبكة</translation>
        </message>
    </context>
    <context>
        <name>LinkCheckRow</name>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckRow.qml" line="139" />
            <source>Open link</source>
            <translation>فتح الرابط</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckRow.qml" line="147" />
            <source>Use the new address</source>
            <translation>استخدام العنوان الجديد</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckRow.qml" line="154" />
            <source>Move to Trash</source>
            <translation>نقل إلى سلة المهملات</translation>
        </message>
    </context>
    <context>
        <name>LinkCheckScreen</name>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="81" />
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="85" />
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="148" />
            <source>Check links</source>
            <translation>فحص الروابط</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="101" />
            <source>Links to check</source>
            <translation>الروابط المراد فحصها</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="178" />
            <source>Checking links</source>
            <translation>جارٍ فحص الروابط</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="197" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="224" />
            <source>No check yet</source>
            <translation>لم يُجرَ أي فحص بعد</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="225" />
            <source>Checking asks each saved web address whether it still answers. Nothing is sent until you start.</source>
            <translation>يسأل الفحص كل عنوان ويب محفوظ هل لا يزال يستجيب. لا يُرسَل أي شيء قبل أن تبدأ.</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="235" />
            <source>You seem to be offline</source>
            <translation>يبدو أنك غير متصل بالإنترنت</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="236" />
            <source>No web address could be reached by its name. Connect to the internet and check again.</source>
            <translation>تعذّر الوصول إلى أي عنوان ويب باسمه. اتصل بالإنترنت ثم افحص الروابط مرة أخرى.</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="244" />
            <source>Every checked link works</source>
            <translation>كل الروابط التي تم فحصها تعمل</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="261" />
            <source>Links that need attention</source>
            <translation>روابط تحتاج إلى انتباه</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="336" />
            <source>%n selected</source>
            <translation>
                <numerusform>تم تحديد 0 عنصر</numerusform>
                <numerusform>تم تحديد عنصر واحد</numerusform>
                <numerusform>تم تحديد عنصرين</numerusform>
                <numerusform>تم تحديد %n عناصر</numerusform>
                <numerusform>تم تحديد %n عنصرًا</numerusform>
                <numerusform>تم تحديد %n عنصر</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="341" />
            <source>Open</source>
            <translation>فتح</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="347" />
            <source>Use new addresses</source>
            <translation>استخدام العناوين الجديدة</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="352" />
            <source>Move to Trash</source>
            <translation>نقل إلى سلة المهملات</translation>
        </message>
        <message>
            <location filename="../features/link_check/presentation/LinkCheckScreen.qml" line="357" />
            <source>Clear selection</source>
            <translation>إلغاء التحديد</translation>
        </message>
    </context>
    <context>
        <name>LinkFormController</name>
        <message>
            <location filename="../features/links/presentation/link_form_controller.cpp" line="224" />
            <source>Title can't be empty</source>
            <translation>لا يمكن أن يكون العنوان فارغًا</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_form_controller.cpp" line="225" />
            <source>URL can't be empty</source>
            <translation>لا يمكن أن يكون عنوان URL فارغًا</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_form_controller.cpp" line="336" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
    </context>
    <context>
        <name>LinkFormScreen</name>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="77" />
            <source>Edit link</source>
            <translation>تعديل الرابط</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="77" />
            <source>New link</source>
            <translation>رابط جديد</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="81" />
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="81" />
            <source>Create</source>
            <translation>إنشاء</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="90" />
            <source>URL</source>
            <translation>عنوان URL</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="120" />
            <source>Title</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="130" />
            <source>Description (optional)</source>
            <translation>الوصف (اختياري)</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="141" />
            <source>Favorite</source>
            <translation>مفضّل</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="182" />
            <source>Duplicate link</source>
            <translation>رابط مكرر</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="191" />
            <source>A link with this URL already exists in this category. Add it anyway?</source>
            <translation>يحتوي هذا التصنيف بالفعل على رابط له عنوان URL نفسه. هل تريد إضافته رغم ذلك؟</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="205" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkFormScreen.qml" line="211" />
            <source>Add anyway</source>
            <translation>إضافة رغم ذلك</translation>
        </message>
    </context>
    <context>
        <name>LinkQuickEditController</name>
        <message>
            <location filename="../features/links/presentation/link_quick_edit_controller.cpp" line="111" />
            <source>Title can't be empty</source>
            <translation>لا يمكن أن يكون العنوان فارغًا</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/link_quick_edit_controller.cpp" line="143" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
    </context>
    <context>
        <name>LinkQuickEditSheet</name>
        <message>
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="76" />
            <source>Quick edit</source>
            <translation>تعديل سريع</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="84" />
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="92" />
            <source>Title</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="107" />
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="135" />
            <source>Category</source>
            <translation>تصنيف</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkQuickEditSheet.qml" line="161" />
            <source>Favorite</source>
            <translation>مفضّل</translation>
        </message>
    </context>
    <context>
        <name>LinkTile</name>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="56" />
            <location filename="../features/links/presentation/LinkTile.qml" line="329" />
            <source>Favorite</source>
            <translation>مفضّل</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="95" />
            <source>Remove from favorites</source>
            <translation>إزالة من المفضلة</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="95" />
            <source>Add to favorites</source>
            <translation>إضافة إلى المفضلة</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="97" />
            <source>Share</source>
            <translation>مشاركة</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="98" />
            <source>Quick edit</source>
            <translation>تعديل سريع</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="99" />
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="100" />
            <source>Move</source>
            <translation>نقل</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="101" />
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="361" />
            <source>Copy %1</source>
            <translation>نسخ رابط %1</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="368" />
            <source>More options</source>
            <translation>مزيد من الخيارات</translation>
        </message>
        <message>
            <location filename="../features/links/presentation/LinkTile.qml" line="369" />
            <source>More options for %1</source>
            <translation>مزيد من الخيارات لـ %1</translation>
        </message>
    </context>
    <context>
        <name>NavigationDestinations</name>
        <message>
            <location filename="../app/NavigationDestinations.qml" line="8" />
            <source>Home</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <location filename="../app/NavigationDestinations.qml" line="9" />
            <source>Dashboard</source>
            <translation>لوحة المعلومات</translation>
        </message>
        <message>
            <location filename="../app/NavigationDestinations.qml" line="10" />
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
    </context>
    <context>
        <name>NotFoundPage</name>
        <message>
            <location filename="../app/NotFoundPage.qml" line="19" />
            <source>Page not found</source>
            <translation>الصفحة غير موجودة</translation>
        </message>
        <message>
            <location filename="../app/NotFoundPage.qml" line="20" />
            <source>There is nothing at this address.</source>
            <translation>لا يوجد شيء في هذا العنوان.</translation>
        </message>
        <message>
            <location filename="../app/NotFoundPage.qml" line="35" />
            <source>Go to Home</source>
            <translation>الانتقال إلى الرئيسية</translation>
        </message>
    </context>
    <context>
        <name>PlaceholderScreen</name>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="19" />
            <source>Home</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="20" />
            <location filename="../app/PlaceholderScreen.qml" line="24" />
            <source>Category</source>
            <translation>تصنيف</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="21" />
            <source>Dashboard</source>
            <translation>لوحة المعلومات</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="22" />
            <source>Save link</source>
            <translation>حفظ الرابط</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="23" />
            <source>Quillbox is locked</source>
            <translation>تطبيق Quillbox مقفل</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="25" />
            <source>Link</source>
            <translation>رابط</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="26" />
            <location filename="../app/PlaceholderScreen.qml" line="74" />
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="27" />
            <source>Favorites</source>
            <translation>المفضلة</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="28" />
            <source>Trash</source>
            <translation>سلة المهملات</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="29" />
            <source>Duplicate links</source>
            <translation>الروابط المكررة</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="30" />
            <source>Recently opened</source>
            <translation>المفتوحة مؤخرًا</translation>
        </message>
        <message>
            <location filename="../app/PlaceholderScreen.qml" line="87" />
            <source>This screen arrives in a later version of Quillbox.</source>
            <translation>تصل هذه الشاشة في إصدار لاحق من Quillbox.</translation>
        </message>
    </context>
    <context>
        <name>PrivacyScreen</name>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="24" />
            <source>Everything stays on this computer</source>
            <translation>كل شيء يبقى على هذا الحاسوب</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="25" />
            <source>Your categories, links, settings and backups are kept in files on this computer. Quillbox has no account and no server of its own, and it sends no usage or error reports.</source>
            <translation>تُحفظ تصنيفاتك وروابطك وإعداداتك ونسخك الاحتياطية في ملفات على هذا الحاسوب. ليس لـ Quillbox حساب ولا خادم خاص به، ولا يرسل أي تقارير عن الاستخدام أو الأخطاء.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="26" />
            <source>Page titles and icons come from the sites</source>
            <translation>عناوين الصفحات وأيقوناتها تأتي من المواقع</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="27" />
            <source>When you add a link, Quillbox asks that site for the page to read its title and icon; checking your links asks each site for its page too. The site sees such a request as it would a visit, and nothing else is sent with it.</source>
            <translation>عندما تضيف رابطًا، يطلب Quillbox الصفحة من موقعها ليقرأ عنوانها وأيقونتها، وفحص روابطك يطلب من كل موقع صفحته كذلك. يرى الموقع هذا الطلب كما يرى أي زيارة، ولا يُرسل معه أي شيء آخر.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="28" />
            <source>Google Drive only when you connect it</source>
            <translation>إلى Google Drive فقط عندما تربطه</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="29" />
            <source>Only after you connect Google Drive does Quillbox send a backup of your library to your own Drive and read it back to keep your computers in step. Nothing goes to Drive before that or after you disconnect.</source>
            <translation>لا يرسل Quillbox نسخة احتياطية من مكتبتك إلى Drive الخاص بك، ولا يقرؤها منه ليبقي حواسيبك متوافقة، إلا بعد أن تربط Google Drive. لا يذهب أي شيء إلى Drive قبل ذلك ولا بعد أن تفصله.</translation>
        </message>
    </context>
    <context>
        <name>RecentSearchesView</name>
        <message>
            <location filename="../features/search/presentation/RecentSearchesView.qml" line="41" />
            <location filename="../features/search/presentation/RecentSearchesView.qml" line="55" />
            <source>Recent searches</source>
            <translation>عمليات البحث الأخيرة</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/RecentSearchesView.qml" line="65" />
            <source>Clear all</source>
            <translation>مسح الكل</translation>
        </message>
    </context>
    <context>
        <name>SearchResultsToolbar</name>
        <message>
            <location filename="../features/search/presentation/SearchResultsToolbar.qml" line="22" />
            <source>Show</source>
            <translation>عرض</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchResultsToolbar.qml" line="25" />
            <source>All (%1)</source>
            <translation>الكل (%1)</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchResultsToolbar.qml" line="26" />
            <source>Categories (%1)</source>
            <translation>التصنيفات (%1)</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchResultsToolbar.qml" line="27" />
            <source>Links (%1)</source>
            <translation>الروابط (%1)</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchResultsToolbar.qml" line="42" />
            <source>Search within results</source>
            <translation>ابحث ضمن النتائج</translation>
        </message>
    </context>
    <context>
        <name>SearchScreen</name>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="129" />
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="136" />
            <location filename="../features/search/presentation/SearchScreen.qml" line="151" />
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="166" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="197" />
            <source>Match letter variants</source>
            <translation>مطابقة أشكال الحروف</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="198" />
            <source>Ignore accents, case and Arabic letter forms</source>
            <translation>تجاهل علامات التشكيل وحالة الأحرف وأشكال الحروف العربية</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="232" />
            <source>Preparing faster search… %1%</source>
            <translation>جارٍ تجهيز البحث السريع… %1%</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="241" />
            <source>Preparing faster search</source>
            <translation>جارٍ تجهيز البحث السريع</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="267" />
            <source>Search your categories and links</source>
            <translation>ابحث في تصنيفاتك وروابطك</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="293" />
            <source>Searching</source>
            <translation>جارٍ البحث</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="301" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="309" />
            <location filename="../features/search/presentation/SearchScreen.qml" line="336" />
            <source>No results for “%1”</source>
            <translation>لا توجد نتائج لـ “%1”</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="358" />
            <source>Search results</source>
            <translation>نتائج البحث</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="396" />
            <source>Categories</source>
            <translation>التصنيفات</translation>
        </message>
        <message>
            <location filename="../features/search/presentation/SearchScreen.qml" line="396" />
            <source>Links</source>
            <translation>الروابط</translation>
        </message>
    </context>
    <context>
        <name>SettingsScreen</name>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="26" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="31" />
            <source>Import into…</source>
            <translation>استيراد إلى…</translation>
        </message>
        <message>
            <location filename="../features/first_run/presentation/FirstRunWelcome.qml" line="27" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="32" />
            <source>Select this folder</source>
            <translation>تحديد هذا المجلد</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="77" />
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="84" />
            <source>Appearance</source>
            <translation>المظهر</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="90" />
            <source>System</source>
            <translation>النظام</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="91" />
            <source>Light</source>
            <translation>فاتح</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="92" />
            <source>Dark</source>
            <translation>داكن</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="100" />
            <source>Link rows</source>
            <translation>صفوف الروابط</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="102" />
            <source>Comfortable</source>
            <translation>مريح</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="103" />
            <source>Compact</source>
            <translation>مضغوط</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="112" />
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="120" />
            <source>English</source>
            <translation>الإنجليزية</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="121" />
            <source>Arabic</source>
            <translation>العربية</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="132" />
            <source>Backup</source>
            <translation>النسخ الاحتياطي</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="137" />
            <source>Export data</source>
            <translation>تصدير البيانات</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="145" />
            <source>Import data</source>
            <translation>استيراد البيانات</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="156" />
            <source>Open backups folder</source>
            <translation>فتح مجلد النسخ الاحتياطية</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="178" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="227" />
            <source>Import browser bookmarks</source>
            <translation>استيراد الإشارات المرجعية من المتصفح</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="189" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="226" />
            <source>Import from a browser</source>
            <translation>استيراد من متصفح</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="198" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="225" />
            <source>Export bookmarks</source>
            <translation>تصدير الإشارات المرجعية</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="245" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="255" />
            <source>Browsers</source>
            <translation>المتصفحات</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="260" />
            <source>Connect browsers</source>
            <translation>ربط المتصفحات</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="261" />
            <source>Lets the Save to Quillbox extension in Chromium, Google Chrome and Firefox hand pages to Quillbox.</source>
            <translation>يتيح لإضافة «الحفظ في Quillbox» في Chromium وGoogle Chrome وFirefox أن تسلّم الصفحات إلى Quillbox.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="287" />
            <source>Maintenance</source>
            <translation>الصيانة</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="292" />
            <source>Duplicate links</source>
            <translation>الروابط المكررة</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="299" />
            <source>Check links</source>
            <translation>فحص الروابط</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="306" />
            <source>Trash</source>
            <translation>سلة المهملات</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="313" />
            <source>About</source>
            <translation>حول التطبيق</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="318" />
            <source>Version</source>
            <translation>الإصدار</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="331" />
            <source>Updates &amp; what's new</source>
            <translation>التحديثات والجديد</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="368" />
            <source>Connected: %1. Install the Save to Quillbox extension in the browser, then use its button or Alt+Shift+S.</source>
            <translation>تم الربط: %1. ثبّت إضافة «الحفظ في Quillbox» في المتصفح، ثم استخدم زرّها أو Alt+Shift+S.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="369" />
            <source>, </source>
            <translation>، </translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="371" />
            <source>No Chromium, Google Chrome or Firefox profile was found for this user. Start the browser once, then try again.</source>
            <translation>لم يُعثر على ملف تعريف لـ Chromium أو Google Chrome أو Firefox لهذا المستخدم. شغّل المتصفح مرة، ثم حاول مجددًا.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="373" />
            <source>The helper program quillbox-native-host is missing beside Quillbox. Reinstall Quillbox, then try again.</source>
            <translation>البرنامج المساعد quillbox-native-host غير موجود بجانب Quillbox. أعد تثبيت Quillbox، ثم حاول مجددًا.</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="375" />
            <source>The browsers could not be connected: %1</source>
            <translation>تعذّر ربط المتصفحات: %1</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="61" />
            <location filename="../features/settings/presentation/PrivacyScreen.qml" line="80" />
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="340" />
            <source>Privacy policy</source>
            <translation>سياسة الخصوصية</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="349" />
            <source>Developer website</source>
            <translation>الموقع الإلكتروني للمطوّر</translation>
        </message>
        <message>
            <location filename="../features/settings/presentation/SettingsScreen.qml" line="357" />
            <source>Contact developer</source>
            <translation>مراسلة المطوّر</translation>
        </message>
    </context>
    <context>
        <name>SettingsTile</name>
        <message>
            <location filename="../core/controls/SettingsSwitchTile.qml" line="35" />
            <location filename="../core/controls/SettingsTile.qml" line="32" />
            <source>In progress</source>
            <translation>قيد التنفيذ</translation>
        </message>
    </context>
    <context>
        <name>SplashScreen</name>
        <message>
            <location filename="../features/splash/presentation/SplashScreen.qml" line="11" />
            <source>Loading Quillbox</source>
            <translation>جارٍ تحميل Quillbox</translation>
        </message>
        <message>
            <location filename="../features/splash/presentation/SplashScreen.qml" line="39" />
            <source>Loading</source>
            <translation>جارٍ التحميل</translation>
        </message>
    </context>
    <context>
        <name>StartupFailureScreen</name>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="36" />
            <source>Your library file is damaged</source>
            <translation>ملف مكتبتك تالف</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="37" />
            <source>This library needs a newer Quillbox</source>
            <translation>تحتاج هذه المكتبة إلى إصدار أحدث من Quillbox</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="38" />
            <source>Quillbox can't open your library</source>
            <translation>يتعذّر على Quillbox فتح مكتبتك</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="50" />
            <source>Part of the file your links are saved in can't be read. Quillbox has stopped using it and won't write to it, so nothing more is lost.</source>
            <translation>تتعذّر قراءة جزء من الملف الذي تُحفظ فيه روابطك. توقّف Quillbox عن استخدامه ولن يكتب فيه، حتى لا يضيع شيء آخر.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="51" />
            <source>Your links were saved by a newer version of Quillbox. This version can't read that library safely, so it has left the file untouched.</source>
            <translation>حُفظت روابطك بإصدار أحدث من Quillbox. لا يستطيع هذا الإصدار قراءة تلك المكتبة بأمان، لذلك ترك الملف كما هو.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="52" />
            <source>Quillbox couldn't open the file your links are saved in. Nothing has been deleted — the app just can't reach it right now.</source>
            <translation>تعذّر على Quillbox فتح الملف الذي حُفظت فيه روابطك. لم يُحذف أي شيء — كل ما في الأمر أن التطبيق لا يستطيع الوصول إليه الآن.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="61" />
            <source>Your automatic daily backups are in the folder below. Move the damaged file out of the library folder and open Quillbox again, then bring back the newest backup with “Import data” in Settings.</source>
            <translation>نسخك الاحتياطية اليومية التلقائية موجودة في المجلد أدناه. انقل الملف التالف خارج مجلد المكتبة وافتح Quillbox من جديد، ثم استرجع أحدث نسخة احتياطية من «استيراد البيانات» في الإعدادات.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="62" />
            <source>Install the latest version of Quillbox, then open your library again.</source>
            <translation>ثبّت أحدث إصدار من Quillbox، ثم افتح مكتبتك من جديد.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="63" />
            <source>This usually means the folder is unavailable, the disk is full, or another program is holding the file. Check the location below, then try again.</source>
            <translation>يعني هذا عادةً أن المجلد غير متاح، أو أن القرص ممتلئ، أو أن برنامجًا آخر يستخدم الملف. تحقّق من المسار أدناه، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="73" />
            <source>Location</source>
            <translation>المسار</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="80" />
            <source>Automatic backups</source>
            <translation>النسخ الاحتياطية التلقائية</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="86" />
            <source>Details</source>
            <translation>التفاصيل</translation>
        </message>
        <message>
            <location filename="../app/StartupFailureScreen.qml" line="93" />
            <source>Try again</source>
            <translation>حاول مرة أخرى</translation>
        </message>
    </context>
    <context>
        <name>Sync</name>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="16" />
            <source>Backed up to Google Drive</source>
            <translation>تم النسخ الاحتياطي إلى Google Drive</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="18" />
            <source>Restored from Google Drive</source>
            <translation>تمت الاستعادة من Google Drive</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="20" />
            <source>Already up to date</source>
            <translation>كل شيء محدّث بالفعل</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="22" />
            <source>Connect Google Drive</source>
            <translation>ربط Google Drive</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncSection.qml" line="49" />
            <location filename="../features/sync/domain/sync_messages.cpp" line="24" />
            <location filename="../features/sync/domain/sync_messages.cpp" line="61" />
            <source>Google Drive sync isn't available here.</source>
            <translation>مزامنة Google Drive غير متاحة هنا.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="26" />
            <source>Sync is already running</source>
            <translation>المزامنة قيد التشغيل بالفعل</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="28" />
            <source>Sync stopped — your recent changes were kept. Sync again to continue.</source>
            <translation>توقفت المزامنة — تم الاحتفاظ بتغييراتك الأخيرة. أعد المزامنة للمتابعة.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="33" />
            <source>Sync failed. Please try again.</source>
            <translation>فشلت المزامنة. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="56" />
            <source>Google Drive wasn't connected.</source>
            <translation>لم يتم ربط Google Drive.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="58" />
            <source>Connecting timed out. Try again and finish signing in with Google in your browser.</source>
            <translation>انتهت مهلة الاتصال. حاول مرة أخرى وأكمل تسجيل الدخول إلى Google في متصفحك.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="65" />
            <source>Couldn't connect to Google Drive. Please try again.</source>
            <translation>تعذّر الاتصال بـ Google Drive. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <location filename="../features/sync/domain/sync_messages.cpp" line="91" />
            <source>Last synced %1</source>
            <translation>آخر مزامنة: %1</translation>
        </message>
    </context>
    <context>
        <name>SyncActionButton</name>
        <message>
            <location filename="../features/sync/presentation/SyncActionButton.qml" line="20" />
            <source>Syncing…</source>
            <translation>جارٍ المزامنة…</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncActionButton.qml" line="21" />
            <source>Sync failed. Please try again.</source>
            <translation>فشلت المزامنة. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncActionButton.qml" line="22" />
            <source>Sync now</source>
            <translation>المزامنة الآن</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncActionButton.qml" line="23" />
            <source>Connect Google Drive</source>
            <translation>ربط Google Drive</translation>
        </message>
    </context>
    <context>
        <name>SyncConnectionCard</name>
        <message>
            <location filename="../features/sync/presentation/SyncConnectionCard.qml" line="77" />
            <source>Syncing…</source>
            <translation>جارٍ المزامنة…</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncConnectionCard.qml" line="102" />
            <source>The last sync didn't finish. Please try again.</source>
            <translation>لم تكتمل المزامنة الأخيرة. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncConnectionCard.qml" line="117" />
            <source>Connect Google Drive</source>
            <translation>ربط Google Drive</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncConnectionCard.qml" line="132" />
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncConnectionCard.qml" line="150" />
            <source>Sync now</source>
            <translation>المزامنة الآن</translation>
        </message>
    </context>
    <context>
        <name>SyncSection</name>
        <message>
            <location filename="../features/sync/presentation/SyncSection.qml" line="13" />
            <source>Sync</source>
            <translation>المزامنة</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncSection.qml" line="68" />
            <source>Sync automatically</source>
            <translation>المزامنة تلقائيًا</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncSection.qml" line="69" />
            <source>On launch, and after you add a link or folder</source>
            <translation>عند التشغيل، وبعد إضافة رابط أو مجلد</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/SyncSection.qml" line="80" />
            <source>Disconnect</source>
            <translation>قطع الاتصال</translation>
        </message>
    </context>
    <context>
        <name>SyncSectionModel</name>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="80" />
            <source>Syncing…</source>
            <translation>جارٍ المزامنة…</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="82" />
            <source>Sync failed</source>
            <translation>فشلت المزامنة</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="84" />
            <source>Connected to Google Drive</source>
            <translation>متصل بـ Google Drive</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="85" />
            <source>Not connected</source>
            <translation>غير متصل</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="91" />
            <source>Waiting for you to finish signing in with Google in your browser…</source>
            <translation>بانتظار إكمال تسجيل الدخول إلى Google في متصفحك…</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="93" />
            <source>Connect Google Drive to back up and sync your data.</source>
            <translation>اربط Google Drive لنسخ بياناتك احتياطيًا ومزامنتها.</translation>
        </message>
        <message>
            <location filename="../features/sync/presentation/sync_section_model.cpp" line="95" />
            <source>Not synced yet</source>
            <translation>لم تتم المزامنة بعد</translation>
        </message>
    </context>
    <context>
        <name>Trash</name>
        <message>
            <location filename="../features/trash/domain/trash_texts.cpp" line="8" />
            <source>Deletes today</source>
            <translation>يُحذف اليوم</translation>
        </message>
        <message>
            <location filename="../features/trash/domain/trash_texts.cpp" line="10" />
            <source>1 day left</source>
            <translation>بقي يوم واحد</translation>
        </message>
        <message numerus="yes">
            <location filename="../features/trash/domain/trash_texts.cpp" line="11" />
            <source>%n days left</source>
            <translation>
                <numerusform>بقي %n يوم</numerusform>
                <numerusform>بقي يوم واحد</numerusform>
                <numerusform>بقي يومان</numerusform>
                <numerusform>بقيت %n أيام</numerusform>
                <numerusform>بقي %n يومًا</numerusform>
                <numerusform>بقي %n يوم</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../features/trash/domain/trash_texts.cpp" line="33" />
            <source>Deletes on %1</source>
            <translation>يُحذف في %1</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="52" />
            <location filename="../features/trash/presentation/TrashScreen.qml" line="119" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="14" />
            <source>Trash</source>
            <translation>سلة المهملات</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="39" />
            <location filename="../features/trash/presentation/TrashScreen.qml" line="62" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="15" />
            <source>Empty Trash</source>
            <translation>إفراغ سلة المهملات</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="81" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="37" />
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="100" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="16" />
            <source>Trash is empty</source>
            <translation>سلة المهملات فارغة</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="101" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="17" />
            <source>Deleted categories and links stay here for 30 days.</source>
            <translation>تبقى التصنيفات والروابط المحذوفة هنا لمدة 30 يومًا.</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="31" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="18" />
            <source>Delete permanently?</source>
            <translation>حذف نهائيًا؟</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="32" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="21" />
            <source>This item will be permanently deleted. This can't be undone.</source>
            <translation>سيُحذف هذا العنصر نهائيًا. لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="33" />
            <location filename="../features/trash/presentation/TrashScreen.qml" line="291" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="23" />
            <source>Delete permanently</source>
            <translation>حذف نهائيًا</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="37" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="24" />
            <source>Empty Trash?</source>
            <translation>إفراغ سلة المهملات؟</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="38" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="27" />
            <source>All items in Trash will be permanently deleted. This can't be undone.</source>
            <translation>ستُحذف كل العناصر في سلة المهملات نهائيًا. لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="165" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="35" />
            <source>Categories</source>
            <translation>التصنيفات</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="166" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="36" />
            <source>Links</source>
            <translation>الروابط</translation>
        </message>
        <message>
            <location filename="../features/trash/presentation/TrashScreen.qml" line="280" />
            <location filename="../features/trash/domain/trash_texts.cpp" line="30" />
            <source>Restore</source>
            <translation>استعادة</translation>
        </message>
        <message>
            <location filename="../features/trash/domain/trash_texts.cpp" line="29" />
            <source>Restored</source>
            <translation>تمت الاستعادة</translation>
        </message>
    </context>
    <context>
        <name>UsageListScreen</name>
        <message>
            <location filename="../features/dashboard/presentation/UsageListScreen.qml" line="99" />
            <source>Nothing to show yet</source>
            <translation>لا يوجد ما يُعرض بعد</translation>
        </message>
    </context>
    <context>
        <name>ViewOptionsButton</name>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsButton.qml" line="15" />
            <source>Sort and group</source>
            <translation>الترتيب والتجميع</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsButton.qml" line="15" />
            <source>Sort</source>
            <translation>الترتيب</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsButton.qml" line="23" />
            <source>Sort by</source>
            <translation>ترتيب حسب</translation>
        </message>
    </context>
    <context>
        <name>ViewOptionsPanel</name>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="36" />
            <source>Sort by</source>
            <translation>ترتيب حسب</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="47" />
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="48" />
            <source>Date created</source>
            <translation>تاريخ الإنشاء</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="49" />
            <source>Date modified</source>
            <translation>تاريخ التعديل</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="50" />
            <source>Last opened</source>
            <translation>تاريخ آخر فتح</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="64" />
            <source>Direction</source>
            <translation>اتجاه الترتيب</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="72" />
            <source>A to Z</source>
            <translation>من أ إلى ي</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="72" />
            <source>Z to A</source>
            <translation>من ي إلى أ</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="73" />
            <source>Oldest first</source>
            <translation>الأقدم أولًا</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="73" />
            <source>Newest first</source>
            <translation>الأحدث أولًا</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="88" />
            <source>Group by</source>
            <translation>تجميع حسب</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="96" />
            <source>None</source>
            <translation>بلا</translation>
        </message>
        <message>
            <location filename="../features/view_preferences/presentation/ViewOptionsPanel.qml" line="96" />
            <source>Website</source>
            <translation>الموقع الإلكتروني</translation>
        </message>
    </context>
</TS>
