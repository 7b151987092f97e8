#pragma once

#include "core/utils/outside_values.h"

#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

// A page parsed once by the HTML5 tree-building rules, read for its title and
// its icon address. Accepts any text, as browsers do.
class PageHtml {
public:
    explicit PageHtml(const QString &html);
    explicit PageHtml(const QByteArray &utf8);
    // Gives up parsing after the time budget: some markup (thousands of
    // unclosed nested elements) takes the parser time quadratic in its size.
    PageHtml(const QString &html, std::chrono::milliseconds budget);
    ~PageHtml();
    PageHtml(const PageHtml &) = delete;
    PageHtml &operator=(const PageHtml &) = delete;

    // False when the parse was given up; then there is neither title nor icon.
    bool isComplete() const;

    // A page's title longer than this is cut to it: a page may hold a
    // "title" of megabytes, and the value becomes a link's title and
    // website name.
    static constexpr qsizetype maxTitleLength = kMaxOutsideTextLength;

    // The trimmed content of the first meta[property="og:title"] when not
    // blank, else the trimmed text of the first title element, else nothing;
    // at most maxTitleLength characters (UTF-16 units, never half a pair).
    std::optional<QString> siteTitle() const;

    // The first link element whose rel contains "icon" (any case) and whose
    // trimmed href is not empty, resolved against pageUri; without one,
    // pageUri with the path /favicon.ico and no query or fragment. An href
    // that cannot be read as a URI reference gives nothing.
    std::optional<QUrl> faviconUri(const QUrl &pageUri) const;

private:
    struct Output;
    std::unique_ptr<Output> m_output;
};

std::optional<QString> extractSiteTitle(const QString &html);
std::optional<QUrl> resolveFaviconUri(const QString &html, const QUrl &pageUri);
