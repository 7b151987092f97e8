#pragma once

#include <QByteArray>

// The authorisation code in the head of the browser's request to the loopback
// listener (request line and headers, without the blank line): a
// "GET <target> HTTP/…" whose target's query carries our `state`, a non-empty
// "code" and no "error". Empty when the request is anything else.
QByteArray authorizationCodeFromRequest(const QByteArray &head, const QByteArray &state);
