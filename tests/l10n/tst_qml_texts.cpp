// Every text a screen shows comes from the catalog: a string literal given to
// a text-like property of a QML file (text, title, placeholderText, labels,
// tooltips, accessible names and descriptions, supporting texts, messages)
// must be wrapped in qsTr/qsTranslate, unless it holds no letter (an empty
// string, a symbol, a number, a direction mark) or is on the short list below.
// The check reads the QML sources themselves, so a literal that no test
// happens to render is caught too; a sample file shows that it finds each
// kind of slip.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

// Literals that stay as they are in both languages, with the reason.
const QHash<QString, QString> &allowedLiterals()
{
    static const QHash<QString, QString> allowed = {
        {QStringLiteral("Quillbox"),
         QStringLiteral("the product name shown alone: it stays in Latin letters in Arabic too")},
    };
    return allowed;
}

struct Finding {
    QString file;
    int line = 0;
    QString literal;
    QString toString() const { return file + QLatin1Char(':') + QString::number(line) + QStringLiteral(": \"") + literal + QLatin1Char('"'); }
};

struct Literal {
    qsizetype start = 0; // position of the opening quote
    qsizetype end = 0;   // one past the closing quote
    QString value;       // with escapes resolved
};

// The line with its string contents blanked (quotes kept) and a trailing //
// comment removed, plus the literals found on it.
QString maskLine(const QString &line, QList<Literal> &literals)
{
    QString masked = line;
    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c == u'/' && i + 1 < line.size() && line[i + 1] == u'/') {
            masked.truncate(i);
            return masked;
        }
        if (c != u'"' && c != u'\'' && c != u'`') {
            ++i;
            continue;
        }
        Literal lit;
        lit.start = i;
        qsizetype j = i + 1;
        while (j < line.size() && line[j] != c) {
            if (line[j] == u'\\' && j + 1 < line.size()) {
                const QChar e = line[j + 1];
                if (e == u'u' && j + 5 < line.size()) {
                    lit.value += QChar(char16_t(line.mid(j + 2, 4).toUShort(nullptr, 16)));
                    j += 6;
                    continue;
                }
                lit.value += (e == u'n' || e == u't') ? QChar(u' ') : e;
                j += 2;
                continue;
            }
            lit.value += line[j];
            ++j;
        }
        lit.end = qMin(j + 1, line.size());
        for (qsizetype k = lit.start + 1; k < lit.end - 1; ++k)
            masked[k] = u' ';
        literals << lit;
        i = lit.end;
    }
    return masked;
}

bool isTextProperty(const QString &name)
{
    static const QRegularExpression textLike(QStringLiteral(
        "^(?:(?:\\w+\\.)?(?:text|title|subtitle|placeholderText|label|supportingText|message|description|headline|"
        "heading|caption|hint|tooltip|toolTip)|\\w+(?:Label|Text|Title|Message|Hint)|Accessible\\.name|"
        "Accessible\\.description|ToolTip\\.text)$"));
    return textLike.match(name).hasMatch();
}

bool hasLetter(const QString &text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// The end of a property's value on the masked line: a comma, semicolon or
// closing brace outside any brackets, or the end of the line.
qsizetype valueEnd(const QString &masked, qsizetype from)
{
    int depth = 0;
    for (qsizetype i = from; i < masked.size(); ++i) {
        const QChar c = masked[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}') {
            if (depth == 0)
                return i;
            --depth;
        } else if ((c == u',' || c == u';') && depth == 0)
            return i;
    }
    return masked.size();
}

// Ranges of the masked line inside qsTr(...), qsTranslate(...) and the like.
QList<std::pair<qsizetype, qsizetype>> translatedRanges(const QString &masked)
{
    static const QRegularExpression call(
        QStringLiteral("\\b(?:qsTr|qsTranslate|qsTrId|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TRID_NOOP)\\s*\\("));
    QList<std::pair<qsizetype, qsizetype>> ranges;
    for (auto it = call.globalMatch(masked); it.hasNext();) {
        const auto m = it.next();
        int depth = 1;
        qsizetype i = m.capturedEnd();
        for (; i < masked.size() && depth > 0; ++i) {
            if (masked[i] == u'(')
                ++depth;
            else if (masked[i] == u')')
                --depth;
        }
        ranges.append({m.capturedStart(), i});
    }
    return ranges;
}

// Whether a literal stands as (part of) the shown value rather than as an
// operand of a comparison or an argument of some other call.
bool shownAsText(const QString &masked, qsizetype valueStart, const Literal &lit)
{
    const QString before = masked.mid(valueStart, lit.start - valueStart).trimmed();
    static const QRegularExpression joins(QStringLiteral("(?:^|\\?|:|\\+|\\|\\||&&|\\breturn)$"));
    if (!joins.match(before).hasMatch())
        return false;
    const QString after = masked.mid(lit.end).trimmed();
    return !(after.startsWith(QLatin1String("==")) || after.startsWith(QLatin1String("!=")));
}

QList<Finding> scanFile(const QString &path, const QString &shownName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Finding{shownName, 0, QStringLiteral("<unreadable>")}};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    static const QRegularExpression key(QStringLiteral("(?:^|[\\s{;,(])((?:[A-Za-z_]\\w*\\.)?[A-Za-z_]\\w*)\\s*:(?!:)"));
    static const QRegularExpression continuation(QStringLiteral("^\\s*(?:\\?|:|\\+|\\|\\||&&)"));
    QList<Finding> found;
    bool textValueOpen = false; // the previous line ended inside a text property's value
    for (int n = 0; n < lines.size(); ++n) {
        QList<Literal> literals;
        const QString masked = maskLine(lines[n], literals);
        QList<std::pair<qsizetype, qsizetype>> values;
        if (textValueOpen && continuation.match(masked).hasMatch())
            values.append({0, valueEnd(masked, 0)});
        textValueOpen = false;
        for (auto it = key.globalMatch(masked); it.hasNext();) {
            const auto m = it.next();
            if (!isTextProperty(m.captured(1)))
                continue;
            const qsizetype end = valueEnd(masked, m.capturedEnd());
            values.append({m.capturedEnd(), end});
            if (end == masked.size())
                textValueOpen = true;
        }
        if (values.isEmpty())
            continue;
        const auto translated = translatedRanges(masked);
        for (const Literal &lit : std::as_const(literals)) {
            if (!hasLetter(lit.value) || allowedLiterals().contains(lit.value))
                continue;
            bool inTranslation = false;
            for (const auto &[from, to] : translated)
                inTranslation = inTranslation || (lit.start >= from && lit.end <= to);
            if (inTranslation)
                continue;
            for (const auto &[from, to] : values) {
                if (lit.start >= from && lit.end <= to && shownAsText(masked, from, lit)) {
                    found << Finding{shownName, n + 1, lit.value};
                    break;
                }
            }
        }
    }
    return found;
}

QList<Finding> scanTree(const QString &root)
{
    QList<Finding> found;
    QDirIterator it(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    files.sort();
    for (const QString &path : std::as_const(files))
        found << scanFile(path, QDir(root).relativeFilePath(path));
    return found;
}

} // namespace

class TstQmlTexts : public QObject {
    Q_OBJECT

private slots:
    void sampleSlipsAreFound();
    void screensShowOnlyCatalogTexts();
};

void TstQmlTexts::sampleSlipsAreFound()
{
    // The sample marks each line the check must report with "// flagged".
    const QString sample = QStringLiteral(QUILLBOX_TEST_DATA "/fixtures/untranslated_qml/Untranslated.qml");
    QFile file(sample);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QList<int> expected;
    for (int n = 0; n < lines.size(); ++n)
        if (lines[n].contains(QLatin1String("// flagged")))
            expected << n + 1;
    QVERIFY(expected.size() >= 8);

    QList<int> reported;
    QStringList shown;
    for (const Finding &f : scanFile(sample, QStringLiteral("Untranslated.qml"))) {
        reported << f.line;
        shown << f.toString();
    }
    QVERIFY2(reported == expected, qPrintable(shown.join(QLatin1Char('\n'))));
}

void TstQmlTexts::screensShowOnlyCatalogTexts()
{
    const QString src = QDir(QStringLiteral(QUILLBOX_TEST_DATA "/../src")).absolutePath();
    QVERIFY(QDir(src).exists(QStringLiteral("app")));
    QStringList shown;
    for (const Finding &f : scanTree(src))
        shown << f.toString();
    QVERIFY2(shown.isEmpty(),
             qPrintable(QStringLiteral("texts shown without the catalog (wrap them in qsTr):\n") + shown.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TstQmlTexts)
#include "tst_qml_texts.moc"
