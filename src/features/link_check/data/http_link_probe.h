#pragma once

#include "features/link_check/domain/link_check_report.h"

#include <QCoroTask>
#include <QUrl>
#include <chrono>
#include <functional>

class QNetworkAccessManager;

// Asks one web address whether it still answers: HEAD first, and GET when
// the server refuses HEAD (an error status or a failed exchange other than
// a missing host, a refused connection or no answer in time). Redirects are
// followed by hand under the shared redirect rules, each method's exchange
// within `timeout`; a GET stops once the headers are in, no body is read.
namespace HttpLinkProbe {

// `stopped` is asked before each request: once it answers true no new
// request starts (the answer is then of no use to anyone).
QCoro::Task<LinkCheckOutcome> probe(QNetworkAccessManager *network, QUrl url, std::chrono::milliseconds timeout,
                                    std::function<bool()> stopped = {});

} // namespace HttpLinkProbe
