/*
 * Checks that an image format is recognised from the bytes alone, with no file name or content
 * type involved. Each row pairs some bytes with the expected format, or with no value when they
 * are not an accepted image, and the test slot compares the two. Binary formats go by their
 * signature, while SVG is found by skipping what may precede the root element and looking at that
 * element's name.
 */
#include "features/capture/domain/image_sniff.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<ImageFormat>)

class TestImageSniff : public QObject {
    Q_OBJECT
private slots:
    void formatByBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<ImageFormat>>("expected");
        const auto none = std::optional<ImageFormat>();
        // The explicit length keeps the zero bytes. Built from the bare literal, the array would
        // stop at the first \0 and hold just the 8-byte signature instead of 16 bytes.
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << std::optional(ImageFormat::Png);
        QTest::newRow("png signature cut short") << QByteArray("\x89PNG\r\n") << none;
        QTest::newRow("gif87a") << QByteArray("GIF87a\x10\0\x10\0", 10) << std::optional(ImageFormat::Gif);
        QTest::newRow("gif89a") << QByteArray("GIF89a") << std::optional(ImageFormat::Gif);
        QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10) << std::optional(ImageFormat::Jpeg);
        QTest::newRow("webp") << QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16) << std::optional(ImageFormat::WebP);
        // RIFF is a container for several formats, so the four letters after the size field
        // decide: WEBP is an image, WAVE is not.
        QTest::newRow("riff that is not webp") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) << none;
        QTest::newRow("ico") << QByteArray("\0\0\1\0\1\0\x10\x10", 8) << std::optional(ImageFormat::Ico);
        // The third byte is the type, 1 for icons and 2 for cursors, and both count as Ico. The
        // fifth and sixth bytes are the image count, which must not be zero, as the next row
        // shows.
        QTest::newRow("cursor") << QByteArray("\0\0\2\0\1\0", 6) << std::optional(ImageFormat::Ico);
        QTest::newRow("ico with no images") << QByteArray("\0\0\1\0\0\0", 6) << none;
        QTest::newRow("zeros") << QByteArray(64, '\0') << none;
        QTest::newRow("svg") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>") << std::optional(ImageFormat::Svg);
        QTest::newRow("svg after declaration, comment and doctype")
            << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made by hand -->\n"
                          "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x\">\n<svg>")
            << std::optional(ImageFormat::Svg);
        // As drawing programs export it: entity declarations (each with its
        // own ">") in the DOCTYPE's internal subset.
        QTest::newRow("svg after a doctype with an internal subset")
            << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [\n"
                          "\t<!ENTITY ns_svg \"http://www.w3.org/2000/svg\">\n\t<!ENTITY ns_xlink \"http://www.w3.org/1999/xlink\">\n]>\n"
                          "<svg version=\"1.1\" xmlns=\"&ns_svg;\">")
            << std::optional(ImageFormat::Svg);
        // The <svg> here is part of an entity's quoted value; the root element is html.
        QTest::newRow("html after a doctype with an internal subset")
            << QByteArray("<!DOCTYPE html [ <!ENTITY x \"<svg>\"> ]><html>") << none;
        // The > closes the entity declaration, not the DOCTYPE. With no ] the <svg> still lies
        // inside the subset and is no root element.
        QTest::newRow("doctype whose subset never closes") << QByteArray("<!DOCTYPE svg [ <!ENTITY a \"b\"> <svg>") << none;
        // The name has to end after "svg"; a longer name that starts with it is another element.
        QTest::newRow("svgz-like name but other element") << QByteArray("<svgfoo>") << none;
        QTest::newRow("html labelled as an image") << QByteArray("<!DOCTYPE html><html><body>404</body></html>") << none;
        QTest::newRow("xml that is not svg") << QByteArray("<?xml version=\"1.0\"?><rss/>") << none;
        QTest::newRow("unterminated comment") << QByteArray("<!-- <svg>") << none;
        QTest::newRow("empty") << QByteArray() << none;
        QTest::newRow("text") << QByteArray("hello") << none;
    }
    void formatByBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<ImageFormat>, expected);
        QCOMPARE(sniffImageFormat(bytes), expected);
    }
};

QTEST_APPLESS_MAIN(TestImageSniff)
#include "tst_image_sniff.moc"
