#include "features/links/presentation/link_actions.h"

#include "core/context/engine_context.h"
#include "core/controls/app_messages.h"
#include "core/errors/domain_exception.h"
#include "core/navigation/navigation.h"
#include "core/platform/clipboard_text.h"
#include "core/platform/text_sharer.h"
#include "core/platform/url_launcher.h"
#include "core/utils/url_helpers.h"
#include "features/bulk_actions/application/selection_controller.h"
#include "features/bulk_actions/application/selection_controllers.h"
#include "features/links/application/link_service.h"
#include "features/links/presentation/link_variant_map.h"
#include "features/links/presentation/links_context.h"
#include "features/capture/data/favicon_cache.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

void show(const QString &message)
{
    if (AppMessages *messages = AppMessages::instance())
        messages->show(message);
}

LinkService *linkService(const LinksContext *context)
{
    return context ? context->services().links : nullptr;
}

// Shows a domain error's own text; anything else as the general failure.
void showFailure(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DomainException &e) {
        show(e.message());
    } catch (...) {
        show(QCoreApplication::translate("LinkActions", "Something went wrong"));
    }
}

// Counting an open must never hold up or spoil the open itself.
QCoro::Task<> registerOpenQuietly(LinkService *service, QString id)
{
    try {
        auto task = service->registerOpen(id);
        co_await task;
    } catch (...) {
    }
}

QCoro::Task<> setFavorite(LinkService *service, QString id, bool favorite)
{
    try {
        auto task = service->setFavorite(id, favorite);
        co_await task;
    } catch (...) {
        showFailure(std::current_exception());
    }
}

QCoro::Task<> restore(QPointer<LinksContext> context, QString id)
{
    LinkService *service = linkService(context);
    if (!service)
        co_return;
    try {
        auto task = service->restore(id);
        co_await task;
    } catch (...) {
        showFailure(std::current_exception());
    }
}

QCoro::Task<> deleteWithUndo(QPointer<LinksContext> context, LinkService *service, QString id)
{
    try {
        auto task = service->deleteToTrash(id);
        co_await task;
    } catch (...) {
        showFailure(std::current_exception());
        co_return;
    }
    if (AppMessages *messages = AppMessages::instance()) {
        // The undo looks the service up again when it runs: the message
        // outlives the row that showed it.
        messages->show(QCoreApplication::translate("LinkActions", "Link moved to Trash"), AppMessageTone::neutral,
                       QCoreApplication::translate("LinkActions", "Undo"), [context, id] { restore(context, id); });
    }
}

QCoro::Task<> moveTo(LinkService *service, QString id, QString categoryId)
{
    try {
        auto task = service->move(id, categoryId);
        co_await task;
    } catch (...) {
        showFailure(std::current_exception());
    }
}

// Says where the link went, with an Undo that moves it back to where it
// was (looking the service up again when it runs).
QCoro::Task<> moveWithUndo(QPointer<LinksContext> context, LinkService *service, QString id, QString categoryId,
                           QString name, QString from)
{
    try {
        auto task = service->move(id, categoryId);
        co_await task;
    } catch (...) {
        showFailure(std::current_exception());
        co_return;
    }
    AppMessages *messages = AppMessages::instance();
    if (!messages)
        co_return;
    const QString text = QCoreApplication::translate("LinkActions", "Moved to %1").arg(name);
    if (from.isEmpty() || from == categoryId) {
        messages->show(text);
        co_return;
    }
    messages->show(text, AppMessageTone::neutral, QCoreApplication::translate("LinkActions", "Undo"),
                   [context, id, from] {
                       if (LinkService *again = linkService(context))
                           moveTo(again, id, from);
                   });
}

} // namespace

LinkActions::LinkActions(QQmlEngine *engine)
    : QObject(nullptr), m_engine(engine), m_context(EngineContext::obtain<LinksContext>(engine)),
      m_clipboard(std::make_unique<SystemClipboardText>()), m_sharer(std::make_unique<DesktopTextSharer>())
{
    if (m_context)
        connect(m_context, &LinksContext::changed, this, &LinkActions::readyChanged);
}

LinkActions::~LinkActions() = default;

LinkActions *LinkActions::create(QQmlEngine *engine, QJSEngine *)
{
    return new LinkActions(engine);
}

bool LinkActions::ready() const
{
    return m_context && m_context->ready();
}

void LinkActions::showMessage(const QString &message)
{
    show(message);
}

void LinkActions::setClipboard(std::unique_ptr<ClipboardText> clipboard)
{
    m_clipboard = std::move(clipboard);
}

void LinkActions::setSharer(std::unique_ptr<TextSharer> sharer)
{
    m_sharer = std::move(sharer);
}

namespace {

// Counts the open and hands the address to the system. The services are
// looked up again here: after a confirmation the row that asked may be gone.
void launch(const LinksContext *context, const QString &id, const QUrl &uri)
{
    const LinksContext::Services *app = context && context->ready() ? &context->services() : nullptr;
    if (!app || !app->urlLauncher) {
        show(QCoreApplication::translate("LinkActions", "Couldn't open the link"));
        return;
    }
    registerOpenQuietly(app->links, id);
    bool opened = false;
    try {
        opened = app->urlLauncher->openExternally(uri);
    } catch (...) {
        opened = false;
    }
    if (!opened)
        show(QCoreApplication::translate("LinkActions", "Couldn't open the link"));
}

// The address as the dialog shows it: encoded, so no look-alike or hidden
// character passes unseen, and cut short so a huge address cannot fill the
// window.
QString addressForDialog(const QUrl &uri)
{
    constexpr qsizetype maxShown = 300;
    QString text = uri.toString(QUrl::FullyEncoded);
    if (text.size() > maxShown)
        text = text.left(maxShown) + QChar(0x2026);
    return text;
}

} // namespace

void LinkActions::openLink(const QVariantMap &link)
{
    const std::optional<QUrl> uri = toLaunchUri(link.value(QStringLiteral("url")).toString());
    // Links also arrive from bookmark files, backups and sync. A file address
    // with a host names a network share, and the system would run a program
    // found there, so such links are not handed to the system.
    if (!uri || !ready() || uri->scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0) {
        showMessage(tr("Couldn't open the link"));
        return;
    }
    const QString id = link.value(QStringLiteral("id")).toString();
    if (opensWithoutConfirmation(*uri)) {
        launch(m_context, id, *uri);
        return;
    }
    // Any other scheme starts whichever program claims it, with the address
    // as its input: the user sees the scheme and agrees first. Nothing is
    // opened or counted without that answer.
    AppMessages *messages = AppMessages::instance();
    if (!messages) {
        showMessage(tr("Couldn't open the link"));
        return;
    }
    // The scheme and the address stay left-to-right islands inside Arabic.
    const QString scheme = QChar(0x2066) + uri->scheme() + QStringLiteral(":") + QChar(0x2069);
    const QString address = QChar(0x2066) + addressForDialog(*uri) + QChar(0x2069);
    messages->confirm(tr("Open this link?"),
                      tr("This link starts with %1, not a web address, and will be opened by whatever program "
                         "handles it:\n%2")
                          .arg(scheme, address),
                      tr("Open"), [context = m_context, id, target = *uri](bool yes) {
                          if (yes)
                              launch(context, id, target);
                      });
}

void LinkActions::copyLink(const QVariantMap &link)
{
    m_clipboard->write(link.value(QStringLiteral("url")).toString());
    showMessage(tr("Link copied"));
}

void LinkActions::shareLink(const QVariantMap &link)
{
    try {
        m_sharer->share(link.value(QStringLiteral("url")).toString(), link.value(QStringLiteral("title")).toString());
    } catch (...) {
        copyLink(link);
    }
}

void LinkActions::toggleFavorite(const QVariantMap &link)
{
    if (LinkService *service = linkService(m_context))
        setFavorite(service, link.value(QStringLiteral("id")).toString(),
                    !link.value(QStringLiteral("isFavorite")).toBool());
}

void LinkActions::deleteLink(const QVariantMap &link)
{
    if (LinkService *service = linkService(m_context))
        deleteWithUndo(m_context, service, link.value(QStringLiteral("id")).toString());
}

void LinkActions::moveLinkTo(const QString &linkId, const QString &categoryId)
{
    if (LinkService *service = linkService(m_context))
        moveTo(service, linkId, categoryId);
}

void LinkActions::pick(const QVariantMap &link, PickAnswer answer)
{
    QObject *picker = categoryPicker();
    if (!picker) {
        answer(std::nullopt, QString());
        return;
    }
    const int tag = m_nextTag++;
    m_pending.insert(tag, std::move(answer));

    // The picker answers a script function; this one hands the answer back
    // here with the request's tag.
    QJSValue makeCallback = m_engine->evaluate(
        QStringLiteral("(function(target, tag) { return function(result) { target.pickerAnswered(tag, result) } })"));
    QJSValue self = m_engine->newQObject(this);
    QJSValue callback = makeCallback.call({self, QJSValue(tag)});

    QJSValue options = m_engine->newObject();
    options.setProperty(QStringLiteral("title"), tr("Move link to…"));
    options.setProperty(QStringLiteral("confirmLabel"), tr("Move here"));
    options.setProperty(QStringLiteral("allowTopLevel"), false);
    // It opens where the link is, which is the one place it cannot go.
    const QString current = link.value(QStringLiteral("categoryId")).toString();
    QJSValue blocked = m_engine->newArray(1);
    blocked.setProperty(0, current);
    options.setProperty(QStringLiteral("blockedIds"), blocked);
    options.setProperty(QStringLiteral("startAt"), current);
    options.setProperty(QStringLiteral("startNote"), tr("The link is in this category"));

    QJSValue pickerValue = m_engine->newQObject(picker);
    pickerValue.property(QStringLiteral("show")).callWithInstance(pickerValue, {options, callback});
}

QObject *LinkActions::categoryPicker()
{
    if (m_picker || !m_engine)
        return m_picker;
    // The picker is a QML singleton of this module; a small object that
    // imports the module hands it over.
    QQmlComponent component(m_engine);
    component.setData("import QtQml\nimport Quillbox\nQtObject { readonly property var picker: CategoryPicker }",
                      QUrl());
    std::unique_ptr<QObject> holder(component.create());
    if (holder)
        m_picker = holder->property("picker").value<QObject *>();
    return m_picker;
}

void LinkActions::pickerAnswered(int tag, const QJSValue &result)
{
    PickAnswer answer = m_pending.take(tag);
    if (!answer)
        return;
    std::optional<QString> picked;
    QString name;
    if (result.isObject() && !result.property(QStringLiteral("topLevel")).toBool()) {
        const QJSValue id = result.property(QStringLiteral("categoryId"));
        if (id.isString() && !id.toString().isEmpty())
            picked = id.toString();
        name = result.property(QStringLiteral("name")).toString();
    }
    answer(picked, name);
}

void LinkActions::pickLinkCategory(const QVariantMap &link, const QJSValue &answer)
{
    QJSValue callback = answer;
    pick(link, [callback](std::optional<QString> picked, const QString &) mutable {
        if (callback.isCallable())
            callback.call({picked ? QJSValue(*picked) : QJSValue()});
    });
}

void LinkActions::moveLink(const QVariantMap &link)
{
    const QString id = link.value(QStringLiteral("id")).toString();
    const QString from = link.value(QStringLiteral("categoryId")).toString();
    pick(link, [context = m_context, id, from](std::optional<QString> picked, const QString &name) {
        if (!picked)
            return;
        if (LinkService *service = linkService(context))
            moveWithUndo(context, service, id, *picked, name, from);
    });
}

void LinkActions::showQuickEditSheet(QQuickItem *screen, const QVariantMap &link)
{
    if (!m_engine || !screen || !screen->window())
        return;
    QQuickItem *host = screen->window()->contentItem();
    QQmlComponent component(m_engine);
    component.setData("import Quillbox\nLinkQuickEditSheet { }", QUrl());
    QQmlContext *context = qmlContext(screen) ? qmlContext(screen) : m_engine->rootContext();
    QObject *sheet = component.createWithInitialProperties({{QStringLiteral("link"), link}}, context);
    if (!sheet)
        return;
    QQmlEngine::setObjectOwnership(sheet, QQmlEngine::CppOwnership);
    sheet->setParent(host);
    QQmlProperty::write(sheet, QStringLiteral("parent"), QVariant::fromValue(host));
    // The sheet lives only while it is shown.
    connect(sheet, SIGNAL(closed()), sheet, SLOT(deleteLater()));
    QMetaObject::invokeMethod(sheet, "open");
}

void LinkActions::editLink(const QVariantMap &link)
{
    if (Navigation *navigation = EngineContext::obtain<Navigation>(m_engine))
        navigation->pushNamed(QStringLiteral("linkForm"), {}, QVariantMap{{QStringLiteral("link"), link}});
}

SelectionController *LinkActions::selectionFor(const QString &scopeKey)
{
    SelectionControllers *selections = ready() ? m_context->services().selections : nullptr;
    if (scopeKey.isEmpty() || !selections)
        return nullptr;
    SelectionController *controller = selections->forScope(scopeKey);
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

QUrl LinkActions::faviconSource(const QString &path) const
{
    if (path.trimmed().isEmpty() || !ready() || m_context->services().faviconFolder.isEmpty())
        return {};
    // A stored path can come from a backup or another computer: only a file
    // of this computer's icon folder is shown.
    const std::optional<QString> file = FaviconCache(m_context->services().faviconFolder).cachedFile(path);
    return file ? QUrl::fromLocalFile(*file) : QUrl();
}

QString LinkActions::displayHost(const QString &url)
{
    // A left-to-right mark first: an address keeps its order in Arabic text
    // too, also when it starts with digits or holds Arabic labels.
    return QStringLiteral("\u200E") + linkUnicodeDisplayHost(url);
}
