/*
 * Builds the translated texts for counts of duplicates and copies. Apart from merged, the methods
 * pick a string of their own for zero, one and two, and leave other counts to the %n form, where
 * Qt puts in the number and chooses the plural form of the loaded translation.
 */
#include "features/organization/domain/duplicate_texts.h"

#include <QCoreApplication>

QString DuplicateTexts::summary(int groups, int extraCopies)
{
    QString g;
    // The third argument is part of the key by which Qt finds a translation, so changing it needs
    // the translation files changed too.
    if (groups == 0)
        g = QCoreApplication::translate("Duplicates", "0 duplicates", "zero form");
    else if (groups == 1)
        g = QCoreApplication::translate("Duplicates", "1 duplicate");
    else if (groups == 2)
        g = QCoreApplication::translate("Duplicates", "2 duplicates", "two form");
    else
        g = QCoreApplication::translate("Duplicates", "%n duplicates", nullptr, groups);
    QString e;
    if (extraCopies == 0)
        e = QCoreApplication::translate("Duplicates", "0 extra copies", "zero form");
    else if (extraCopies == 1)
        e = QCoreApplication::translate("Duplicates", "1 extra copy");
    else if (extraCopies == 2)
        e = QCoreApplication::translate("Duplicates", "2 extra copies", "two form");
    else
        e = QCoreApplication::translate("Duplicates", "%n extra copies", nullptr, extraCopies);
    // The joining text is translated as well, so a language can reorder the halves. Untranslated,
    // 1 group and 2 extra copies give "1 duplicate · 2 extra copies".
    return QCoreApplication::translate("Duplicates", "%1 · %2").arg(g, e);
}

QString DuplicateTexts::copies(int count)
{
    if (count == 0)
        return QCoreApplication::translate("Duplicates", "0 copies", "zero form");
    if (count == 1)
        // English keeps its plural here ("1 copies"); other languages have a one form.
        return QCoreApplication::translate("Duplicates", "1 copies", "one form");
    if (count == 2)
        return QCoreApplication::translate("Duplicates", "2 copies");
    return QCoreApplication::translate("Duplicates", "%n copies", nullptr, count);
}

// Takes the number of copies to delete, not the size of the group: 4 copies with one kept means 3.
QString DuplicateTexts::keepAction(int otherCopies)
{
    // English has no zero form; the text is the English plural, and other
    // languages translate the zero case on its own.
    if (otherCopies == 0)
        return QCoreApplication::translate("Duplicates", "Delete 0 copies", "zero form");
    if (otherCopies == 1)
        return QCoreApplication::translate("Duplicates", "Delete 1 copy");
    if (otherCopies == 2)
        return QCoreApplication::translate("Duplicates", "Delete 2 copies", "two form");
    return QCoreApplication::translate("Duplicates", "Delete %n copies", nullptr, otherCopies);
}

QString DuplicateTexts::merged(int copies)
{
    return QCoreApplication::translate("Duplicates", "%n copies merged into one", nullptr, copies);
}
