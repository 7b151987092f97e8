// Reading a page's title and icon address from a large, realistic page.
#include "features/capture/domain/page_html.h"

#include <benchmark/benchmark.h>
#include <gumbo.h>

#include <QRandomGenerator>
#include <QString>
#include <QUrl>

namespace {

// About `targetBytes` of HTML shaped like a news or shop page: a long head
// (meta tags, style sheets, preloads, inline scripts and JSON), the og:title
// and the icon links late in the head, then a deep body of navigation,
// articles, lists, tables, inline formatting, entities and inline SVG.
QString generatePage(qsizetype targetBytes)
{
    // The fixed seed repeats the same sequence on each run, so timings from separate runs of one
    // build cover the same page.
    QRandomGenerator random(42);
    // Some entries are entities or non-ASCII text, so attribute values and body text both give the
    // parser characters to decode.
    const auto word = [&random]() {
        static const char *words[] = {"library", "quill", "caf\u00e9", "links", "market", "report", "weather",
                                      "\u0645\u0643\u062a\u0628\u0629", "update", "review", "&amp;", "&nbsp;", "news"};
        return QString::fromUtf8(words[random.bounded(int(std::size(words)))]);
    };
    const auto sentence = [&](int words) {
        QString s;
        for (int i = 0; i < words; ++i) {
            if (i)
                s += ' ';
            s += word();
        }
        return s;
    };

    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                                  "<title>Quillbox benchmark page | Example News</title>\n");
    for (int i = 0; i < 60; ++i)
        html += QStringLiteral("<meta name=\"keywords-%1\" content=\"%2\">\n").arg(i).arg(sentence(6));
    // Both %1 markers take the same i, and the second arg call then fills %2, the lowest marker
    // left.
    for (int i = 0; i < 25; ++i)
        html += QStringLiteral("<link rel=\"stylesheet\" href=\"/assets/css/bundle-%1.css?v=%2\">\n"
                               "<link rel=\"preload\" as=\"font\" href=\"/fonts/f%1.woff2\" crossorigin>\n")
                    .arg(i)
                    .arg(random.generate());
    // Script content is raw text to an HTML parser, so the b tags inside these 2,000 entries
    // create no elements. The block also puts a long stretch of text ahead of the og:title and
    // icon links.
    html += QStringLiteral("<script>window.__STATE__ = {");
    for (int i = 0; i < 2000; ++i)
        html += QStringLiteral("\"k%1\": \"%2 <b>not markup</b>\", ").arg(i).arg(sentence(3));
    html += QStringLiteral("};</script>\n<script type=\"application/ld+json\">{\"@type\": \"NewsArticle\"}</script>\n"
                           "<meta property=\"og:title\" content=\"  The benchmark article  \">\n"
                           "<link rel=\"apple-touch-icon\" sizes=\"180x180\" href=\"/icons/apple-touch-icon.png\">\n"
                           "<link rel=\"icon\" type=\"image/png\" href=\"/icons/favicon-32.png\">\n</head>\n<body>\n");

    // Numbers the articles from 0; the id uses the value before the increment and the closing
    // comment the value after it, so article a0 ends with ad slot 1.
    int article = 0;
    // The size is checked only between whole articles, so the page overshoots the target by up to
    // one article plus the footer. A target smaller than the head gives a body with the footer
    // alone.
    while (html.size() < targetBytes) { // UTF-16 units; the UTF-8 text is a little longer
        html += QStringLiteral("<header class=\"site\"><nav><ul>");
        for (int i = 0; i < 12; ++i)
            html += QStringLiteral("<li class=\"nav-item\"><a href=\"/section/%1?ref=nav\">%2</a></li>").arg(i).arg(word());
        html += QStringLiteral("</ul></nav></header>\n<main><article id=\"a%1\"><h2>%2</h2>").arg(article++).arg(sentence(5));
        for (int p = 0; p < 8; ++p) {
            html += QStringLiteral("<div class=\"row\"><div class=\"col\"><p>%1 <a href=\"https://example.com/%2\">%3</a>, "
                                   "<em>%4</em> <strong>%5</strong><br>%6</p></div></div>\n")
                        .arg(sentence(20))
                        .arg(random.generate())
                        .arg(word(), sentence(3), sentence(2), sentence(12));
        }
        html += QStringLiteral("<table><tr><th>%1</th><th>%2</th></tr><tr><td>1</td><td>2") // unclosed cells and rows
                    .arg(word(), word());
        // The new tr implicitly ends the cell and row left open above, and the table's end tag
        // closes the rest.
        html += QStringLiteral("<tr><td>%1<td>%2</table>").arg(word(), word());
        // Each article adds another title element, this one inside SVG, besides the page's own
        // title in the head.
        html += QStringLiteral("<svg viewBox=\"0 0 24 24\"><title>icon</title><path d=\"M12 2L2 7l10 5 10-5-10-5z\"/></svg>");
        html += QStringLiteral("<ul class=\"related\"><li><img src=\"/img/%1.jpg\" alt=\"%2\">%3<li>%4</ul>")
                    .arg(random.generate())
                    .arg(word(), sentence(6), sentence(6));
        html += QStringLiteral("<!-- ad slot %1 --></article></main>\n").arg(article);
    }
    html += QStringLiteral("<footer><p>&copy; Example</p></footer></body></html>\n");
    return html;
}

// Built on the first call and then shared by the benchmarks. Each calls it before its loop, so
// generation is never timed.
const QString &page()
{
    static const QString html = generatePage(2 * 1024 * 1024);
    return html;
}

void BM_TitleAndIcon(benchmark::State &state)
{
    const QString &html = page();
    const QUrl base(QStringLiteral("https://news.example.com:8443/world/article?id=7#top"));
    for (auto _ : state) {
        // Built inside the loop, so every iteration pays for a fresh parse, and both reads below
        // share that one object.
        const PageHtml parsed(html, std::chrono::seconds(8));
        auto title = parsed.siteTitle();
        auto icon = parsed.faviconUri(base);
        benchmark::DoNotOptimize(title);
        benchmark::DoNotOptimize(icon);
        // Without this check, a run that found nothing would still report a time as if it had done
        // the work.
        if (!title || !icon)
            state.SkipWithError("title or icon not found");
    }
    // Measured in UTF-8 after the loop, outside the timing; é and each Arabic letter take two
    // bytes but one UTF-16 unit.
    state.counters["page_MiB"] = double(html.toUtf8().size()) / (1024.0 * 1024.0);
    state.SetBytesProcessed(state.iterations() * html.toUtf8().size());
}
BENCHMARK(BM_TitleAndIcon)->Unit(benchmark::kMillisecond);

// The two rules on their own each parse the page once.
void BM_SeparateRules(benchmark::State &state)
{
    const QString &html = page();
    const QUrl base(QStringLiteral("https://news.example.com/world/article"));
    for (auto _ : state) {
        auto title = extractSiteTitle(html);
        auto icon = resolveFaviconUri(html, base);
        benchmark::DoNotOptimize(title);
        benchmark::DoNotOptimize(icon);
    }
}
BENCHMARK(BM_SeparateRules)->Unit(benchmark::kMillisecond);

// The floor: the parser alone with its own allocator, no reading of the tree.
void BM_ParserAlone(benchmark::State &state)
{
    // Converted once outside the loop, so the encoding cost is left out. The buffer must outlive
    // each output, because Gumbo's tree keeps pointers into the source text.
    const QByteArray utf8 = page().toUtf8();
    for (auto _ : state) {
        GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size()));
        benchmark::DoNotOptimize(output);
        // Freeing is part of the timed work. It must use the options given to the parse, since
        // they carry the allocator, and skipping it would leak a whole tree per iteration.
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
}
BENCHMARK(BM_ParserAlone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
