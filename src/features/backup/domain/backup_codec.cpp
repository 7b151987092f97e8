/*
 * Turns the library into the backup JSON document and back. Encoding streams: each record becomes
 * a small ordered tree, is printed into a shared buffer, and leaves through the sink when the
 * buffer is full, while a section marker decides which brackets and commas are due. Decoding
 * checks nesting, parses the whole text into one tree, then copies the records out of it.
 * Categories and links are strict about their required members, whereas settings, view preferences
 * and optional members of the wrong type are passed over.
 */
#include "features/backup/domain/backup_codec.h"

#include "core/utils/outside_values.h"
#include "features/backup/domain/backup_format_exception.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// Documents are read into the tree with sorted members: the insertion-ordered
// tree looks every new member up one by one, which is quadratic in a wide
// object. Writing uses the ordered tree so members come out in our order.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A backup is three levels deep; anything much deeper is not one of ours, and
// rejecting it up front keeps every later walk over the tree shallow.
constexpr int kMaxNestingDepth = 512;

// Being noreturn, this lets callers use a pointer or optional straight after the check that calls
// it.
[[noreturn]] void fail(const QString &message)
{
    throw BackupFormatException(message);
}

// Bracket nesting is counted before parsing, so that a hostile document of a
// million brackets is refused before the parser builds anything.
void checkNesting(QByteArrayView bytes)
{
    if (!jsonWithinBounds(std::string_view(bytes.data(), std::size_t(bytes.size())), std::size_t(bytes.size()),
                          kMaxNestingDepth))
        fail(QStringLiteral("The file is not valid JSON."));
}

// The value must already be known to be a string: get_ref throws the JSON library's own type error
// otherwise, not a BackupFormatException.
QString text(const Json &value)
{
    return QString::fromStdString(value.get_ref<const std::string &>());
}

// Answers null only when the key is absent; a JSON null comes back as a real value, so callers
// test the type as well. The pointer leads into the tree and is good only as long as the tree
// lives.
const Json *member(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<QString> optionalText(const Json &object, const char *key)
{
    const Json *v = member(object, key);
    if (!v || !v->is_string())
        return std::nullopt;
    return text(*v);
}

// Text that must be present; empty text passes unless `nonEmpty`.
bool requiredText(const Json &object, const char *key, bool nonEmpty, QString &out)
{
    const Json *v = member(object, key);
    if (!v || !v->is_string())
        return false;
    out = text(*v);
    return !(nonEmpty && out.isEmpty());
}

Instant requiredDate(const Json &object, const char *key, const QString &field)
{
    const Json *v = member(object, key);
    if (!v || !v->is_string())
        fail(QStringLiteral("Missing %1.").arg(field));
    const auto parsed = Instant::parseLenientLocal(text(*v));
    if (!parsed)
        fail(QStringLiteral("Invalid %1.").arg(field));
    return *parsed;
}

// Unlike requiredDate, a text that does not parse is treated like an absent one, so a bad optional
// date does not refuse the document.
std::optional<Instant> optionalDate(const Json &object, const char *key)
{
    const Json *v = member(object, key);
    if (!v || !v->is_string())
        return std::nullopt;
    return Instant::parseLenientLocal(text(*v));
}

// Only a JSON integer counts; 2.0 and "2" read as 0. The count is kept
// within 0 .. 2^53, so a hostile value can neither go negative nor overflow
// when the next open adds one.
qint64 openCount(const Json &object)
{
    const Json *v = member(object, "openCount");
    if (!v || !v->is_number_integer())
        return 0;
    // The parser stores non-negative integers as unsigned, and these can exceed the signed range.
    // Comparing before the cast matters: 9223372036854775808 would turn negative as a signed
    // value, but here it becomes kMaxOpenCount. Negative numbers take the signed path below.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(kMaxOpenCount) ? kMaxOpenCount : static_cast<qint64>(u);
    }
    return clampOpenCount(v->get<std::int64_t>());
}

Category decodeCategory(const Json &json)
{
    if (!json.is_object())
        fail(QStringLiteral("Invalid category entry."));
    Category c;
    // An empty id is refused, but an empty name is accepted. The optional members that follow
    // never refuse the entry; the two required dates still can.
    if (!requiredText(json, "id", true, c.id) || !requiredText(json, "name", false, c.name))
        fail(QStringLiteral("A category is missing its id or name."));
    c.parentId = optionalText(json, "parentId");
    c.iconKey = optionalText(json, "iconKey");
    c.colorHex = optionalText(json, "colorHex");
    c.createdAt = requiredDate(json, "createdAt", QStringLiteral("category.createdAt"));
    c.updatedAt = requiredDate(json, "updatedAt", QStringLiteral("category.updatedAt"));
    c.deletedAt = optionalDate(json, "deletedAt");
    c.lastOpenedAt = optionalDate(json, "lastOpenedAt");
    c.openCount = openCount(json);
    c.pinnedAt = optionalDate(json, "pinnedAt");
    return c;
}

Link decodeLink(const Json &json)
{
    if (!json.is_object())
        fail(QStringLiteral("Invalid link entry."));
    Link l;
    if (!requiredText(json, "id", true, l.id) || !requiredText(json, "categoryId", true, l.categoryId)
        || !requiredText(json, "title", false, l.title) || !requiredText(json, "url", false, l.url))
        fail(QStringLiteral("A link is missing its id, category, title, or URL."));
    // Title and website name are the two texts passed through boundedOutsideText; the other texts
    // are kept as they were read.
    l.title = boundedOutsideText(std::move(l.title));
    l.description = optionalText(json, "description");
    l.websiteName = optionalText(json, "websiteName");
    if (l.websiteName)
        l.websiteName = boundedOutsideText(std::move(*l.websiteName));
    l.faviconUrl = optionalText(json, "faviconUrl");
    l.faviconPath = optionalText(json, "faviconPath");
    const Json *favorite = member(json, "isFavorite");
    // Only a JSON true marks a favourite; 1, "true", null or a missing member all read as false.
    l.isFavorite = favorite && favorite->is_boolean() && favorite->get<bool>();
    l.createdAt = requiredDate(json, "createdAt", QStringLiteral("link.createdAt"));
    l.updatedAt = requiredDate(json, "updatedAt", QStringLiteral("link.updatedAt"));
    l.lastOpenedAt = optionalDate(json, "lastOpenedAt");
    l.openCount = openCount(json);
    l.deletedAt = optionalDate(json, "deletedAt");
    return l;
}

qint64 schemaVersion(const Json &root)
{
    const Json *v = member(root, "schemaVersion");
    if (!v || !v->is_number_integer())
        fail(QStringLiteral("Missing or invalid schemaVersion."));
    // Each kind of integer is compared in its own type. Read as signed, 18446744073709551615 would
    // become -1 and pass for an old version; compared unsigned, it is greater than 3 and is
    // refused. What gets past this check therefore fits the signed read at the end.
    const bool newer = v->is_number_unsigned()
        ? v->get<std::uint64_t>() > static_cast<std::uint64_t>(kBackupSchemaVersion)
        : v->get<std::int64_t>() > kBackupSchemaVersion;
    if (newer)
        fail(QStringLiteral("This backup was created by a newer version of the app."));
    return v->get<std::int64_t>();
}

// An absent value still yields a member, written as null, so it stays distinct from an empty text,
// which is written as "".
OrderedJson textOrNull(const std::optional<QString> &value)
{
    return value ? OrderedJson(value->toStdString()) : OrderedJson(nullptr);
}

OrderedJson dateOrNull(const std::optional<Instant> &value)
{
    return value ? OrderedJson(value->toIsoString().toStdString()) : OrderedJson(nullptr);
}

// Builds an object member by member in the given order. Members are appended
// straight to the object's storage: the names are distinct, so the ordered
// tree's lookup on every insertion would only cost time.
class ObjectWriter {
public:
    // m_members refers to the storage inside m_object, so m_object has to be declared, and thus
    // initialised, first. Reserving the exact member count spares the storage from growing while
    // members are appended.
    explicit ObjectWriter(std::size_t members)
        : m_object(OrderedJson::object())
        , m_members(m_object.get_ref<OrderedJson::object_t &>())
    {
        m_members.reserve(members);
    }

    ObjectWriter &add(std::string name, OrderedJson value)
    {
        m_members.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    ObjectWriter &add(std::string name, const QString &value)
    {
        return add(std::move(name), OrderedJson(value.toStdString()));
    }
    ObjectWriter &add(std::string name, Instant value)
    {
        return add(std::move(name), OrderedJson(value.toIsoString().toStdString()));
    }

    // Empties the writer by moving its object out, so it is the last call on it.
    OrderedJson take() { return std::move(m_object); }

private:
    OrderedJson m_object;
    OrderedJson::object_t &m_members;
};

// The order of the add calls is the order of members in the file, and the number given to
// ObjectWriter matches the count of calls; a new member changes both.
OrderedJson encodeCategory(const Category &c)
{
    return ObjectWriter(11)
        .add("id", c.id)
        .add("parentId", textOrNull(c.parentId))
        .add("name", c.name)
        .add("iconKey", textOrNull(c.iconKey))
        .add("colorHex", textOrNull(c.colorHex))
        .add("createdAt", c.createdAt)
        .add("updatedAt", c.updatedAt)
        .add("deletedAt", dateOrNull(c.deletedAt))
        .add("lastOpenedAt", dateOrNull(c.lastOpenedAt))
        .add("openCount", OrderedJson(static_cast<std::int64_t>(c.openCount)))
        .add("pinnedAt", dateOrNull(c.pinnedAt))
        .take();
}

OrderedJson encodeLink(const Link &l)
{
    return ObjectWriter(14)
        .add("id", l.id)
        .add("categoryId", l.categoryId)
        .add("title", l.title)
        .add("url", l.url)
        .add("description", textOrNull(l.description))
        .add("websiteName", textOrNull(l.websiteName))
        .add("faviconUrl", textOrNull(l.faviconUrl))
        .add("faviconPath", textOrNull(l.faviconPath))
        .add("isFavorite", OrderedJson(l.isFavorite))
        .add("createdAt", l.createdAt)
        .add("updatedAt", l.updatedAt)
        .add("lastOpenedAt", dateOrNull(l.lastOpenedAt))
        .add("openCount", OrderedJson(static_cast<std::int64_t>(l.openCount)))
        .add("deletedAt", dateOrNull(l.deletedAt))
        .take();
}

// Writes one value of the document at `indent` spaces: nlohmann's pretty
// printer indents from column 0, and JSON text holds no raw line breaks (a
// break inside a string is written as \n), so every line of the dump is
// shifted by the same amount.
void appendIndented(std::string &out, const OrderedJson &value, std::size_t indent)
{
    // With the replace handler, bytes that are not valid UTF-8 come out as the replacement
    // character instead of making dump throw halfway through a document.
    const std::string text = value.dump(2, ' ', false, OrderedJson::error_handler_t::replace);
    out.append(indent, ' ');
    std::size_t from = 0;
    // Each piece is copied up to and including its line break, then the indent for the next line
    // follows. At indent 4, a closing brace at column 0 lands at column 4 and a member at column 2
    // lands at column 6. The tail after the last break is appended below.
    for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', from)) {
        out.append(text, from, nl + 1 - from);
        out.append(indent, ' ');
        from = nl + 1;
    }
    out.append(text, from, std::string::npos);
}

std::string dumpScalar(const OrderedJson &value)
{
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

} // namespace

BackupDocumentWriter::BackupDocumentWriter(Sink sink, qint64 schemaVersion, Instant exportedAt)
    : m_sink(std::move(sink))
{
    // The room beyond the flush mark takes the record that crosses it, so the buffer seldom has to
    // grow.
    m_buffer.reserve(kFlushBytes + 64 * 1024);
    m_buffer += "{\n  \"schemaVersion\": ";
    m_buffer += dumpScalar(OrderedJson(static_cast<std::int64_t>(schemaVersion)));
    m_buffer += ",\n  \"exportedAt\": ";
    m_buffer += dumpScalar(OrderedJson(exportedAt.toIsoString().toStdString()));
    // The opening bracket is left out on purpose: the first element writes "[" with a line break,
    // while closeArray writes "[]" if no element came.
    m_buffer += ",\n  \"categories\": ";
}

void BackupDocumentWriter::element(Section section)
{
    // The section changes here only from categories to links. With no categories written,
    // closeArray yields "[]" before the links member is named; otherwise it ends the open array.
    // It also clears the row flag, so the first link gets a bracket rather than a comma.
    if (m_section != section) {
        closeArray();
        m_section = section;
        if (section == Section::Links)
            m_buffer += ",\n  \"links\": ";
    }
    m_buffer += m_sectionHasRows ? ",\n" : "[\n";
    m_sectionHasRows = true;
}

void BackupDocumentWriter::closeArray()
{
    m_buffer += m_sectionHasRows ? "\n  ]" : "[]";
    m_sectionHasRows = false;
}

void BackupDocumentWriter::category(const Category &c)
{
    // Sections only move forward. A category let through after a link would close the links array
    // and start another array without a name.
    if (m_section == Section::Links || m_section == Section::Done)
        throw std::logic_error("categories come before links");
    element(Section::Categories);
    appendIndented(m_buffer, encodeCategory(c), 4);
    flushIfFull();
}

void BackupDocumentWriter::link(const Link &l)
{
    if (m_section == Section::Done)
        throw std::logic_error("the document is finished");
    element(Section::Links);
    appendIndented(m_buffer, encodeLink(l), 4);
    flushIfFull();
}

void BackupDocumentWriter::finish(const QMap<QString, QString> &settings,
                                  const QList<ViewPreferenceEntry> &viewPreferences)
{
    if (m_section == Section::Done)
        throw std::logic_error("the document is finished");
    // No link was written, so the links member is still missing. Naming it here lets the
    // closeArray below write its "[]"; an empty library thus still gets both arrays, which
    // decoding requires.
    if (m_section == Section::Categories) {
        closeArray();
        m_section = Section::Links;
        m_buffer += ",\n  \"links\": ";
    }
    closeArray();
    // Set before the last flush, so a second finish is refused even when the sink raised during
    // the first.
    m_section = Section::Done;

    m_buffer += ",\n  \"settings\": ";
    if (settings.isEmpty()) {
        m_buffer += "{}";
    } else {
        m_buffer += "{\n";
        // QMap iterates in key order, so equal settings give the same bytes whatever order they
        // were inserted in.
        for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
            if (it != settings.cbegin())
                m_buffer += ",\n";
            m_buffer += "    ";
            m_buffer += dumpScalar(OrderedJson(it.key().toStdString()));
            m_buffer += ": ";
            m_buffer += dumpScalar(OrderedJson(it.value().toStdString()));
        }
        m_buffer += "\n  }";
    }
    m_buffer += ",\n  \"viewPreferences\": ";
    if (viewPreferences.isEmpty()) {
        m_buffer += "[]";
    } else {
        m_buffer += "[\n";
        for (qsizetype i = 0; i < viewPreferences.size(); ++i) {
            const ViewPreferenceEntry &e = viewPreferences.at(i);
            if (i)
                m_buffer += ",\n";
            appendIndented(m_buffer,
                           ObjectWriter(3).add("viewKey", e.viewKey).add("prefKey", e.prefKey).add("value", e.value).take(),
                           4);
        }
        m_buffer += "\n  ]";
    }
    m_buffer += "\n}";
    flush();
}

// Checked after a whole record, so a block may exceed kFlushBytes by the length of that record.
void BackupDocumentWriter::flushIfFull()
{
    if (m_buffer.size() >= kFlushBytes)
        flush();
}

void BackupDocumentWriter::flush()
{
    if (m_buffer.empty())
        return;
    // The view points into m_buffer, which is cleared right after, so a sink must use or copy the
    // bytes before it returns.
    m_sink(std::string_view(m_buffer));
    m_buffer.clear();
}

QByteArray encodeBackupUtf8(const BackupData &data)
{
    QByteArray out;
    BackupDocumentWriter writer([&out](std::string_view bytes) { out.append(bytes.data(), qsizetype(bytes.size())); },
                                data.schemaVersion, data.exportedAt);
    for (const Category &c : data.categories)
        writer.category(c);
    for (const Link &l : data.links)
        writer.link(l);
    // The output is complete only after this call, since the last partial block is still in the
    // writer until then.
    writer.finish(data.settings, data.viewPreferences);
    return out;
}

QString encodeBackup(const BackupData &data)
{
    return QString::fromUtf8(encodeBackupUtf8(data));
}

BackupData decodeBackup(QStringView text)
{
    return decodeBackupUtf8(text.toUtf8());
}

BackupData decodeBackupUtf8(QByteArrayView utf8)
{
    return decodeBackupUtf8(utf8, {});
}

BackupData decodeBackupUtf8(QByteArrayView utf8, const std::function<void(std::shared_ptr<void>)> &dispose)
{
    // Has to come before the parse, because the parser would already have built the deep tree that
    // this check is there to prevent.
    checkNesting(utf8);
    // With exceptions off, a syntax error gives a discarded value, which is tested below and
    // reported as a BackupFormatException.
    auto tree = std::make_shared<Json>(Json::parse(utf8.begin(), utf8.end(), nullptr, /*allow_exceptions=*/false));
    // Handed on however this ends, with the records or with an error.
    struct Handover {
        std::shared_ptr<Json> &tree;
        const std::function<void(std::shared_ptr<void>)> &dispose;
        ~Handover()
        {
            // This also runs while a decoding error is unwinding, so dispose must not throw: an
            // exception leaving a destructor ends the program. The records hold their own copies
            // of the texts, so the tree can be freed at any time afterwards. Without a dispose
            // function the tree is freed on return.
            if (dispose)
                dispose(std::move(tree));
        }
    } handover{tree, dispose};
    const Json &root = *tree;
    if (root.is_discarded())
        fail(QStringLiteral("The file is not valid JSON."));
    if (!root.is_object())
        fail(QStringLiteral("The backup root must be an object."));

    BackupData data;
    // Read before any record, so a document from a newer version is refused for that reason and
    // not for a member whose form has changed.
    data.schemaVersion = schemaVersion(root);

    const Json *categories = member(root, "categories");
    const Json *links = member(root, "links");
    // Both arrays must be there, even if empty; settings and viewPreferences may be missing or of
    // another type and then stay empty.
    if (!categories || !links || !categories->is_array() || !links->is_array())
        fail(QStringLiteral("Missing categories or links."));
    data.categories.reserve(static_cast<qsizetype>(categories->size()));
    for (const Json &c : *categories)
        data.categories.append(decodeCategory(c));
    data.links.reserve(static_cast<qsizetype>(links->size()));
    for (const Json &l : *links)
        data.links.append(decodeLink(l));

    if (const Json *settings = member(root, "settings"); settings && settings->is_object()) {
        for (auto it = settings->begin(); it != settings->end(); ++it) {
            if (it.value().is_string())
                data.settings.insert(QString::fromStdString(it.key()), text(it.value()));
        }
    }
    if (const Json *preferences = member(root, "viewPreferences"); preferences && preferences->is_array()) {
        for (const Json &p : *preferences) {
            if (!p.is_object())
                continue;
            ViewPreferenceEntry entry;
            // An entry lacking one of its three texts is skipped without refusing the document;
            // empty texts are accepted.
            if (requiredText(p, "viewKey", false, entry.viewKey) && requiredText(p, "prefKey", false, entry.prefKey)
                && requiredText(p, "value", false, entry.value))
                data.viewPreferences.append(entry);
        }
    }
    // A missing or unreadable export time does not refuse the backup; it falls back to the instant
    // of zero microseconds.
    if (const auto exportedAt = optionalDate(root, "exportedAt"))
        data.exportedAt = *exportedAt;
    else
        data.exportedAt = Instant::fromMicros(0);
    return data;
}
