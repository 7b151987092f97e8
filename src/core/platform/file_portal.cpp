/*
 * Shows the desktop's file chooser over D-Bus and reports the outcome as an Answer. openFile and
 * saveFile differ only in the method name and suggested name they hand to request(), which does
 * the work in one coroutine: build the options, subscribe to the Response signal, make the call,
 * wait, then translate the code and URI. The method's reply carries just a request path; the
 * user's choice comes later through a ResponseReceiver that lives as long as the coroutine needs
 * it. A default Answer means unavailable, so each early exit tells the caller to use its own
 * dialog.
 */
#include "core/platform/file_portal.h"

#include <QCoroSignal>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString chooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One glob of a filter, (us) on the bus: kind 0 is a glob, 1 a MIME type.
struct PortalPattern {
    uint kind = 0;
    QString pattern;
};
// A named filter, (sa(us)) on the bus.
struct PortalFilter {
    QString name;
    QList<PortalPattern> patterns;
};

// The fields must be streamed in the order of the bus signature, the number before the string, and
// between beginStructure and endStructure; otherwise the message would carry another type. The
// reading operators mirror this because qDBusRegisterMetaType needs both directions.
QDBusArgument &operator<<(QDBusArgument &arg, const PortalPattern &p)
{
    arg.beginStructure();
    arg << p.kind << p.pattern;
    arg.endStructure();
    return arg;
}
const QDBusArgument &operator>>(const QDBusArgument &arg, PortalPattern &p)
{
    arg.beginStructure();
    arg >> p.kind >> p.pattern;
    arg.endStructure();
    return arg;
}
QDBusArgument &operator<<(QDBusArgument &arg, const PortalFilter &f)
{
    arg.beginStructure();
    arg << f.name << f.patterns;
    arg.endStructure();
    return arg;
}
const QDBusArgument &operator>>(const QDBusArgument &arg, PortalFilter &f)
{
    arg.beginStructure();
    arg >> f.name >> f.patterns;
    arg.endStructure();
    return arg;
}

} // namespace

// The macro specialises a Qt template and has to stand at global scope, hence the break in the
// unnamed namespace.
Q_DECLARE_METATYPE(PortalPattern)
Q_DECLARE_METATYPE(PortalFilter)

namespace {

void registerTypes()
{
    // The static initialiser runs once however many FilePortal objects are made. The list types
    // need registering too, as a filter holds a list of patterns and the options hold a list of
    // filters.
    static const bool done = [] {
        qDBusRegisterMetaType<PortalPattern>();
        qDBusRegisterMetaType<QList<PortalPattern>>();
        qDBusRegisterMetaType<PortalFilter>();
        qDBusRegisterMetaType<QList<PortalFilter>>();
        return true;
    }();
    Q_UNUSED(done);
}

// Receives the Response signal of one request.
class ResponseReceiver : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Lets request() see an answer that came while it was still awaiting the method's reply;
    // waiting for done() after that would hang.
    bool answered = false;
    uint response = 2;
    QVariantMap results;
public slots:
    void onResponse(uint code, const QVariantMap &values)
    {
        // One receiver may be subscribed on two paths, so only the first response counts.
        if (answered)
            return;
        answered = true;
        response = code;
        results = values;
        // Emitted last, because the waiting coroutine reads response and results once it resumes.
        emit done();
    }
signals:
    void done();
};

// The Request object the portal will use for `token`: its path is known
// before the call returns, so the answer can never come before we listen.
QString expectedRequestPath(const QDBusConnection &bus, const QString &token)
{
    // A bus name ":1.42" becomes "1_42", so with token "quillbox3" the path ends in
    // "request/1_42/quillbox3".
    QString sender = bus.baseService();
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

} // namespace

FilePortal::FilePortal(QObject *parent) : QObject(parent)
{
    registerTypes();
}

QCoro::Task<FilePortal::Answer> FilePortal::openFile(QString title, QString filterName, QStringList extensions,
                                                     QString folder)
{
    return request(QStringLiteral("OpenFile"), std::move(title), std::move(filterName), std::move(extensions),
                   std::move(folder), {});
}

QCoro::Task<FilePortal::Answer> FilePortal::saveFile(QString title, QString filterName, QStringList extensions,
                                                     QString folder, QString suggestedName)
{
    return request(QStringLiteral("SaveFile"), std::move(title), std::move(filterName), std::move(extensions),
                   std::move(folder), std::move(suggestedName));
}

QCoro::Task<FilePortal::Answer> FilePortal::request(QString method, QString title, QString filterName,
                                                    QStringList extensions, QString folder, QString suggestedName)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return Answer{};
    // A new number per request keeps the paths of simultaneous dialogs apart, so one can't receive
    // the other's response.
    const QString token = QStringLiteral("quillbox%1").arg(m_nextToken++);

    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("modal"), true);
    if (!extensions.isEmpty()) {
        PortalFilter filter{filterName, {}};
        for (const QString &extension : std::as_const(extensions))
            filter.patterns.append({0, QStringLiteral("*.") + extension});
        options.insert(QStringLiteral("filters"), QVariant::fromValue(QList<PortalFilter>{filter}));
        // current_filter has to match an entry of filters, so the same object is sent in both.
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filter));
    }
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        // A file name on the bus is a NUL-terminated byte string.
        QByteArray bytes = QFile::encodeName(folder);
        bytes.append('\0');
        options.insert(QStringLiteral("current_folder"), bytes);
    }
    if (!suggestedName.isEmpty())
        options.insert(QStringLiteral("current_name"), suggestedName);

    // Listening starts before the call, on the path the portal will use.
    auto receiver = std::make_unique<ResponseReceiver>();
    const QString expected = expectedRequestPath(bus, token);
    bus.connect(portalService, expected, requestInterface, QStringLiteral("Response"), receiver.get(),
                SLOT(onResponse(uint, QVariantMap)));

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, chooserInterface, method);
    // No parent window identifier: the portal centres its dialog itself.
    call << QString() << title << options;
    // The 10 seconds limit only the method's reply, not the time the user takes in the dialog. A
    // timeout arrives as an error and ends as unavailable.
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, 10000));
    co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    const QDBusPendingReply<QDBusObjectPath> reply = watcher;
    if (reply.isError()) {
        bus.disconnect(portalService, expected, requestInterface, QStringLiteral("Response"), receiver.get(),
                       SLOT(onResponse(uint, QVariantMap)));
        co_return Answer{};
    }
    // An older portal may choose another path: listen there as well.
    const QString actual = reply.value().path();
    // The early subscription on the expected path stays in place; this adds a second only when the
    // portal named a different one and no answer has come yet.
    if (actual != expected && !receiver->answered)
        bus.connect(portalService, actual, requestInterface, QStringLiteral("Response"), receiver.get(),
                    SLOT(onResponse(uint, QVariantMap)));
    if (!receiver->answered)
        co_await qCoro(receiver.get(), &ResponseReceiver::done);
    bus.disconnect(portalService, expected, requestInterface, QStringLiteral("Response"), receiver.get(),
                   SLOT(onResponse(uint, QVariantMap)));
    if (actual != expected)
        bus.disconnect(portalService, actual, requestInterface, QStringLiteral("Response"), receiver.get(),
                       SLOT(onResponse(uint, QVariantMap)));

    // 0: chosen, 1: cancelled by the user, 2: the portal could not show it.
    if (receiver->response == 1)
        co_return Answer{Outcome::cancelled, {}};
    // Any code other than 0 or 1 ends as unavailable, so the caller falls back to its own dialog.
    if (receiver->response != 0)
        co_return Answer{};
    const QStringList uris = receiver->results.value(QStringLiteral("uris")).toStringList();
    const QUrl url = uris.isEmpty() ? QUrl() : QUrl(uris.first());
    // A missing or non-local URI counts as cancelled rather than unavailable, since the user has
    // already seen a dialog and shouldn't get another.
    if (!url.isLocalFile())
        co_return Answer{Outcome::cancelled, {}};
    co_return Answer{Outcome::chosen, url.toLocalFile()};
}

#include "file_portal.moc"

bool FilePortal::systemDialogsAreNative()
{
    // FileDialogs::nativeDialogs passes this constant on to QML.
    return false;
}
