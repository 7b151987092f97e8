/*
 * Holds the input of the category form and writes it through the category service. start() chooses
 * between creating and editing: an edit fills the fields from the first value of a live query,
 * while a new category is ready immediately. A second live query follows the chosen parent so that
 * its displayed name stays current. Setters signal only real changes and store empty text as an
 * absent value. Saving validates the name, copies the input and awaits the writes, checking after
 * each one whether the form still exists.
 */
#include "features/categories/presentation/category_form_controller.h"

#include "core/context/engine_context.h"
#include "features/categories/presentation/categories_context.h"
#include "core/controls/app_messages.h"
#include "core/errors/domain_exception.h"
#include "core/theme/app_category_icons.h"
#include "core/theme/category_swatches.h"
#include "core/utils/color_text.h"
#include "features/categories/application/category_service.h"

#include <QJSValue>
#include <QPointer>

namespace {

std::optional<QString> optionalText(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// What QML hands over: a JS object arrives as a QJSValue, not as a map.
QVariant plain(const QVariant &v)
{
    return v.typeId() == qMetaTypeId<QJSValue>() ? v.value<QJSValue>().toVariant() : v;
}

QVariantMap mapOf(const QVariant &v)
{
    const QVariant p = plain(v);
    // Anything that is not a map becomes an empty one, which start() reads as a new top-level
    // category.
    return p.typeId() == QMetaType::QVariantMap ? p.toMap() : QVariantMap();
}

QString textOf(const QVariantMap &map, const char *key)
{
    const QVariant v = map.value(QLatin1String(key));
    // A key that is missing or holds something other than a string, such as null or a number,
    // counts as empty.
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

} // namespace

CategoryFormController::CategoryFormController(QObject *parent) : QObject(parent) { }

void CategoryFormController::start(const QVariant &args)
{
    const CategoriesContext *context = EngineContext::of<CategoriesContext>(this);
    if (!context || !context->ready())
        return;
    start(args, *context->services().categories);
}

void CategoryFormController::start(const QVariant &args, CategoryService &service)
{
    // Must be set before the parent or the edited category is assigned, since both watches are
    // created from this service.
    m_service = &service;
    const QVariantMap map = mapOf(args);
    m_editId = optionalText(textOf(map, "categoryId"));
    emit argsChanged();
    if (m_editId) {
        watchEdited();
    } else {
        setParentId(textOf(map, "parentId"));
        setLoaded();
    }
}

// Loads the edited category into the form once. A query that answers with no category still marks
// the form as loaded, with its fields left as they were.
void CategoryFormController::watchEdited()
{
    m_edited = m_service->watchById(*m_editId);
    auto apply = [this] {
        // Once loaded, later updates of the stored category are ignored; otherwise they would
        // overwrite what the user has typed.
        if (m_loaded || !m_edited->hasValue())
            return;
        // The form starts from the first state it sees and keeps its own
        // input afterwards.
        if (const std::optional<Category> &c = *m_edited->value()) {
            setName(c->name);
            setIconKey(c->iconKey.value_or(QString()));
            setColorHex(c->colorHex.value_or(QString()));
            setParentId(c->parentId.value_or(QString()));
        }
        setLoaded();
    };
    connect(m_edited.get(), &LiveQueryBase::updated, this, apply);
    // Covers a query that already has its value and may not signal again; if it has none yet, the
    // connection above does the work.
    apply();
}

// Replaces the live query behind the parent's name. The old connection and name are dropped first,
// so the name counts as unknown until the new query answers.
void CategoryFormController::watchParent()
{
    disconnect(m_parentConnection);
    m_parent.reset();
    m_parentName.reset();
    if (!m_parentId || !m_service)
        return;
    m_parent = m_service->watchById(*m_parentId);
    auto apply = [this] {
        if (!m_parent->hasValue())
            return;
        const std::optional<Category> &c = *m_parent->value();
        std::optional<QString> next = c ? std::optional<QString>(c->name) : std::nullopt;
        // Other changes to the parent, such as its colour, update the query too but need no signal
        // here.
        if (next == m_parentName)
            return;
        m_parentName = next;
        emit parentChanged();
    };
    m_parentConnection = connect(m_parent.get(), &LiveQueryBase::updated, this, apply);
    // Sets an already available name without a signal, because setParentId() emits parentChanged
    // right after this returns.
    if (m_parent->hasValue() && *m_parent->value())
        m_parentName = (*m_parent->value())->name;
}

void CategoryFormController::setLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    emit loadedChanged();
}

void CategoryFormController::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void CategoryFormController::setParentId(const QString &id)
{
    std::optional<QString> next = optionalText(id);
    // An unchanged id is skipped only if its query exists. A parent set before start() has no
    // query yet, so setting the same id again once the service is known must still create it.
    if (next == m_parentId && (m_parent || !next))
        return;
    m_parentId = std::move(next);
    watchParent();
    emit parentChanged();
}

void CategoryFormController::setColorHex(const QString &hex)
{
    std::optional<QString> next = optionalText(hex);
    if (next == m_colorHex)
        return;
    m_colorHex = std::move(next);
    emit colorChanged();
}

int CategoryFormController::selectedSwatch() const
{
    if (!m_colorHex)
        return -1;
    const std::optional<QColor> color = hexToColor(*m_colorHex);
    if (!color)
        return -1;
    // Colours are compared as parsed values, so different spellings of the same colour select the
    // same swatch.
    const QRgb value = color->rgba();
    const auto &values = CategoryColorSwatches::values;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == value)
            return static_cast<int>(i);
    return -1;
}

void CategoryFormController::setIconKey(const QString &key)
{
    std::optional<QString> next = optionalText(key);
    if (next == m_iconKey)
        return;
    m_iconKey = std::move(next);
    emit iconChanged();
}

QString CategoryFormController::iconKind() const
{
    if (!m_iconKey)
        return QStringLiteral("none");
    return AppCategoryIcons::isEmojiKey(*m_iconKey) ? QStringLiteral("emoji") : QStringLiteral("icon");
}

QStringList CategoryFormController::excludedSubtrees() const
{
    return m_editId ? QStringList{*m_editId} : QStringList{};
}

QVariantList CategoryFormController::swatchColors()
{
    QVariantList out;
    for (const QColor &c : CategoryColorSwatches::colors())
        out.append(c);
    return out;
}

void CategoryFormController::chooseSwatch(int index)
{
    const auto &values = CategoryColorSwatches::values;
    if (index < 0 || static_cast<size_t>(index) >= values.size())
        return;
    setColorHex(colorToHex(QColor::fromRgba(values[static_cast<size_t>(index)])));
}

void CategoryFormController::applyParentPick(const QVariant &pick)
{
    const QVariantMap map = mapOf(pick);
    // An undefined pick, as from a dismissed picker, converts to an empty map and leaves the
    // parent alone.
    if (map.isEmpty())
        return;
    // topLevel wins over categoryId if both are present.
    if (map.value(QStringLiteral("topLevel")).toBool())
        setParentId(QString());
    else
        setParentId(map.value(QStringLiteral("categoryId")).toString());
}

void CategoryFormController::applyIconPick(const QVariant &pick)
{
    const QVariantMap map = mapOf(pick);
    // Presence of the key is tested separately from its value: { iconKey: null } clears the icon,
    // while a missing key changes nothing.
    if (!map.contains(QStringLiteral("iconKey")))
        return;
    const QVariant key = map.value(QStringLiteral("iconKey"));
    setIconKey(key.typeId() == QMetaType::QString ? key.toString() : QString());
}

void CategoryFormController::setSaving(bool on)
{
    if (on == m_saving)
        return;
    m_saving = on;
    emit savingChanged();
}

void CategoryFormController::setNameError(const QString &text)
{
    if (text == m_nameError)
        return;
    m_nameError = text;
    emit nameErrorChanged();
}

void CategoryFormController::save()
{
    // Stops a second press from starting another write. After a success the flag stays set, so the
    // form accepts no further save(); only a failure releases it.
    if (m_saving)
        return;
    saveNow();
}

// Does the actual save and returns whether it succeeded. It does not check the saving flag itself,
// so direct callers must not overlap their calls.
QCoro::Task<bool> CategoryFormController::saveNow()
{
    QPointer<CategoryFormController> self(this);
    const QString trimmed = m_name.trimmed();
    if (trimmed.isEmpty()) {
        setNameError(tr("Name can't be empty"));
        co_return false;
    }
    // An edit that has not loaded yet would overwrite the stored details with incomplete input.
    if (!m_service || (m_editId && !m_loaded))
        co_return false;
    setNameError(QString());
    setSaving(true);
    // Everything the writes need is copied before the first await. Input changed meanwhile cannot
    // mix into this save, and the writes do not depend on the form still being open.
    CategoryService &service = *m_service;
    const std::optional<QString> editId = m_editId;
    const std::optional<QString> parentId = m_parentId;
    const std::optional<QString> iconKey = m_iconKey;
    const std::optional<QString> colorHex = m_colorHex;
    QString message;
    try {
        if (!editId) {
            auto create = service.create(trimmed, parentId, iconKey, colorHex);
            co_await create;
            if (self)
                emit wrote(QStringLiteral("create"));
        } else {
            auto update = service.updateDetails(*editId, trimmed, iconKey, colorHex);
            const Category updated = co_await update;
            if (self)
                emit wrote(QStringLiteral("updateDetails"));
            // The parent as stored right now, not as the form opened with.
            if (updated.parentId != parentId) {
                // Moving is a separate write, made only if the parent differs: stored under A with
                // A chosen skips it, with B chosen it moves to B.
                auto move = service.move(*editId, parentId);
                co_await move;
                if (self)
                    emit wrote(QStringLiteral("move"));
            }
        }
    } catch (const DomainException &e) {
        message = e.message();
    } catch (const std::exception &) {
        // A storage failure's own text is for the log, not for the user.
        message = tr("Something went wrong");
    }
    // With the form gone no member may be touched, so the result comes from the local message
    // alone.
    if (!self)
        co_return message.isEmpty();
    if (!message.isEmpty()) {
        // Releases the form before reporting, so the user can correct the kept input and save
        // again.
        setSaving(false);
        if (AppMessages *messages = AppMessages::instance())
            messages->show(message);
        emit failed(message);
        co_return false;
    }
    emit saved();
    co_return true;
}
