// Draws the application icon's SVG into square PNGs for the icon theme's
// fixed sizes: quillbox-render-icon SVG OUT_DIR SIZE... writes
// OUT_DIR/<size>x<size>/apps/<name>.png for each size.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // args holds the program, the SVG and the folder before the sizes, so four entries mean at
    // least one size.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: quillbox-render-icon SVG OUT_DIR SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "quillbox-render-icon: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    // Only the last suffix goes: a.b.svg gives a.b.
    const QString name = QFileInfo(args.at(1)).completeBaseName();
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        // Sizes are checked as they are reached, so PNGs for the sizes before a bad one are
        // already written.
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "quillbox-render-icon: not a size: %s\n", qPrintable(args.at(i)));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so whatever the SVG leaves undrawn needs this.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing is stretched to the square, whatever its own proportions.
        svg.render(&painter, QRectF(0, 0, size, size));
        // Painting has to be finished before the image is saved.
        painter.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        if (!QDir().mkpath(dir) || !image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "quillbox-render-icon: cannot write into %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
