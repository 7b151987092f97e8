/*
 * Records each URL it is handed and, unless the mode is ignore, requests it and then makes one
 * second request to the Location it answers with. All of this runs from the event loop after
 * openExternally() has returned, so a test has to wait for `finished` before it reads the results.
 */
#include "support/scripted_browser.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

bool ScriptedBrowser::openExternally(const QUrl &uri)
{
    opened.append(uri);
    if (mode == Mode::ignore)
        return true;
    // A browser opens the page after the call returns.
    QTimer::singleShot(0, &m_nam, [this, uri] { follow(uri); });
    return true;
}

void ScriptedBrowser::follow(const QUrl &uri)
{
    QNetworkRequest consentPage(uri);
    // Redirects are not followed automatically, because the mode decides between GET and POST for
    // the second request.
    consentPage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_nam.get(consentPage);
    QObject::connect(reply, &QNetworkReply::finished, &m_nam, [this, reply] {
        reply->deleteLater();
        const QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
        if (!location.isValid()) {
            // Without a redirect the page's own status is the result, and finalBody is left
            // untouched.
            finalStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            finished = true;
            return;
        }
        QNetworkRequest back(reply->url().resolved(location));
        back.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
        QNetworkReply *second = mode == Mode::postToRedirect ? m_nam.post(back, QByteArray("x=1")) : m_nam.get(back);
        QObject::connect(second, &QNetworkReply::finished, &m_nam, [this, second] {
            second->deleteLater();
            finalStatus = second->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            finalBody = second->readAll();
            finished = true;
        });
    });
}
