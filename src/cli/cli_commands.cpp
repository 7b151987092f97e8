/*
 * Carries out quillbox-cli commands against the library, one coroutine per command. run() picks
 * the coroutine by name; restore, add and a real import go through ensureWritable() first, which
 * takes the writer lock and then checks the database. Reads are handed to m_db as jobs, and a
 * CategoryPaths built from the active categories gives each listed link its path. Results go to
 * stdout as text or JSON, side notes and progress to stderr, so that the output can be piped. Bad
 * arguments and unusable input files are thrown as CliError.
 */
#include "cli/cli_commands.h"

#include "app/single_instance.h"
#include "cli/category_paths.h"
#include "cli/cli_error.h"
#include "cli/cli_output.h"
#include "core/errors/domain_exception.h"
#include "core/storage/data_directory.h"
#include "core/storage/library_lock.h"
#include "core/utils/clock.h"
#include "core/utils/ids.h"
#include "core/utils/url_helpers.h"
#include "core/utils/url_normalizer.h"
#include "features/backup/application/backup_service.h"
#include "features/backup/data/backup_files.h"
#include "features/backup/data/daily_backup_folder.h"
#include "features/bookmark_import/application/bookmark_import_service.h"
#include "features/bookmark_import/domain/bookmark_import_messages.h"
#include "features/bookmark_import/domain/netscape_bookmark_parser.h"
#include "features/capture/data/http_metadata_service.h"
#include "features/categories/application/category_service.h"
#include "features/categories/data/category_repository_sqlite.h"
#include "features/categories/data/category_rows.h"
#include "features/links/application/link_service.h"
#include "features/links/data/link_repository_sqlite.h"
#include "features/links/data/link_rows.h"
#include "features/link_check/application/link_check_service.h"
#include "features/organization/domain/duplicate_report.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include "core/storage/private_files.h"

#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <unistd.h>

using nlohmann::ordered_json;

namespace {

// How long a write waits for another quillbox-cli command that holds the
// library's writer lock.
constexpr int kOtherWriterWaitMs = 30000;
// Imports with at least this many records show their progress on stderr.
constexpr qsizetype kLongImport = 10000;
// A link lives in a category; `add` without --category files it here.
const QString kDefaultCategory = QStringLiteral("Inbox");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CliError::user(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CliError::user(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
}

// Far larger than any browser's export, icons included.
constexpr qint64 kMaxBookmarkFileBytes = qint64(1) << 30;

// The whole file, copied into memory. Never mapped: a file cut short while
// mapped would kill the process on its next read of a page past the new end.
QByteArray readBookmarkFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CliError::user(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    // Shared by both size checks below. Shifting by 20 turns bytes into MiB, so the message says
    // 1024.
    const auto tooLarge = [&path] {
        return CliError::user(QStringLiteral("Cannot read %1: the file is larger than %2 MiB.")
                                  .arg(path)
                                  .arg(kMaxBookmarkFileBytes >> 20));
    };
    // Refuses a file that is known to be too large before any of it is read. The loop repeats the
    // check on the bytes it really got, since the reported size may be out of date by then.
    if (file.size() > kMaxBookmarkFileBytes)
        throw tooLarge();
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    // In pieces, so a file that grows while it is read still stops at the cap.
    constexpr qint64 kPiece = qint64(4) << 20;
    for (;;) {
        // Makes room for a full piece, reads into it and cuts the buffer back to what arrived. A
        // 10 MiB file can come as 4, 4 and 2 MiB; a short piece does not end the loop, only a read
        // of 0 does. The buffer can pass the cap by at most one piece before the check below
        // throws.
        const qsizetype had = bytes.size();
        bytes.resize(had + qsizetype(kPiece));
        const qint64 got = file.read(bytes.data() + had, kPiece);
        if (got < 0)
            throw CliError::user(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        bytes.resize(had + qsizetype(got));
        if (bytes.size() > kMaxBookmarkFileBytes)
            throw tooLarge();
        if (got == 0)
            return bytes;
    }
}

QList<Category> activeCategories(SqliteConnection &c)
{
    // The column list and the row reader both come from CategoryRows; columns written out by hand
    // here could drift from what readAll() expects. Rows with deleted_at set are in the trash and
    // stay out.
    auto &st = c.prepare(std::string("SELECT ") + CategoryRows::columns + " FROM categories WHERE deleted_at IS NULL");
    return CategoryRows::readAll(st);
}

QList<Link> activeLinks(SqliteConnection &c)
{
    auto &st = c.prepare(std::string("SELECT ") + LinkRows::columns + " FROM links WHERE deleted_at IS NULL");
    return LinkRows::readAll(st);
}

qint64 scalar(SqliteConnection &c, const char *sql)
{
    // prepare() returns a reference, so the statement outlives this function. The value is read
    // first and the statement reset afterwards, so that it is not left in the middle of a query. A
    // query without a row counts as 0.
    auto &st = c.prepare(sql);
    const qint64 v = st.step() ? st.int64(0) : 0;
    st.reset();
    return v;
}

bool sameFolder(const QString &a, const QString &b)
{
    // canonicalFilePath() resolves symbolic links and is empty for a path that does not exist.
    // When both folders exist, a link and its target therefore compare equal. Otherwise only the
    // cleaned absolute texts are compared, where "/data/x/../lib" still equals "/data/lib/".
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// Links with their category paths, sorted by path and then title, for listing.
struct Listed {
    // Held by value, so a result can leave the database job that built it.
    Link link;
    QString path;
};

QList<Listed> listed(const QList<Link> &links, const CategoryPaths &paths)
{
    QList<Listed> out;
    out.reserve(links.size());
    for (const Link &l : links)
        out.append({l, paths.pathOf(l.categoryId)});
    // Letter case is ignored, so links in "inbox" and "Inbox" are ordered together by title. The
    // sort is stable: links equal in both path and title keep the order in which they came from
    // the store.
    std::stable_sort(out.begin(), out.end(), [](const Listed &a, const Listed &b) {
        if (const int byPath = a.path.compare(b.path, Qt::CaseInsensitive); byPath != 0)
            return byPath < 0;
        return a.link.title.compare(b.link.title, Qt::CaseInsensitive) < 0;
    });
    return out;
}

void printLinks(const QList<Listed> &links, bool json)
{
    if (json) {
        QList<CliOutput::ListedLink> listed;
        listed.reserve(links.size());
        // The entries point at the links in the caller's list instead of copying them, so that
        // list must stay unchanged until the text has been written.
        for (const Listed &l : links)
            listed.append({&l.link, l.path});
        std::string text;
        text.reserve(size_t(1) << 21);
        const auto write = [](std::string &bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); };
        CliOutput::appendLinksJson(text, listed, write);
        write(text);
        return;
    }
    QByteArray text;
    // 128 bytes a link is only a starting size that saves regrowing the buffer; longer lines still
    // fit.
    text.reserve(links.size() * 128);
    for (const Listed &l : links)
        CliOutput::appendLinkLine(text, l.link, l.path);
    CliOutput::out(text);
}

ordered_json planJson(const ImportPlan &plan, bool applied)
{
    // An ordered object keeps its keys in the order they are first set, which fixes their order in
    // the output. `applied` is false for an empty plan or a dry run and true once the import has
    // been written.
    ordered_json j = ordered_json::object();
    j["newCategories"] = plan.newCategories.size();
    j["newLinks"] = plan.newLinks.size();
    j["mergedCategories"] = plan.mergedCategories;
    j["duplicates"] = plan.duplicates;
    j["unplaceable"] = plan.unplaceable;
    j["notWebAddresses"] = plan.notWebAddresses;
    j["applied"] = applied;
    return j;
}

} // namespace

QCoro::Task<> CliCommands::run()
{
    // The command methods call positional.first() without a check where an argument is required.
    // They rely on the argument count having been checked beforehand, as CliArguments::parse()
    // does.
    const QString &cmd = m_args.command;
    if (cmd == QLatin1String("export"))
        co_await exportLibrary();
    else if (cmd == QLatin1String("restore"))
        co_await restore();
    else if (cmd == QLatin1String("import-bookmarks"))
        co_await importBookmarks();
    else if (cmd == QLatin1String("add"))
        co_await add();
    else if (cmd == QLatin1String("list"))
        co_await list();
    else if (cmd == QLatin1String("search"))
        co_await search();
    else if (cmd == QLatin1String("duplicates"))
        co_await duplicates();
    else if (cmd == QLatin1String("stats"))
        co_await stats();
    else if (cmd == QLatin1String("check-links"))
        co_await checkLinks();
    else if (cmd == QLatin1String("backups"))
        co_await backups();
    else
        throw CliError::user(QStringLiteral("Unknown command \"%1\".").arg(cmd));
}

void CliCommands::ensureLibraryNotOpenInApp() const
{
    // The writer's lock decides, not the question to the window: between a
    // question and the first write the window could start. Once taken, the
    // lock is held until the command ends, and the window waits for it.
    const QString mine = DataDirectory::path();
    try {
        // A wait of 0 makes this a single try. An empty result means that someone else holds the
        // lock, and only then is it worth finding out who.
        m_lock = LibraryLock::acquire(mine, 0);
        if (m_lock)
            return;
        // Asked only to choose between refusing and waiting. A window on this same library may
        // stay open for hours, so the command stops at once with advice; with no answer, or a
        // window on another folder, the holder is taken to be a command that will finish.
        const QString running = SingleInstance::runningInstanceDatabase();
        if (!running.isEmpty() && sameFolder(running, mine))
            throw CliError::user(QStringLiteral("Quillbox is open on this library (%1). Close the window, then run "
                                                "\"%2\" again.")
                                     .arg(QDir::toNativeSeparators(mine), m_args.command));
        // Another quillbox-cli command is writing: wait for it a while.
        m_lock = LibraryLock::acquire(mine, kOtherWriterWaitMs);
    } catch (const std::runtime_error &e) {
        // A failure of the lock itself, as opposed to a lock held by someone else, is reported as
        // a fault of the library.
        throw CliError::data(QString::fromUtf8(e.what()));
    }
    // Reached with no lock only after the second, longer wait has run out as well.
    if (!m_lock)
        throw CliError::user(QStringLiteral("Another program is changing this library (%1). Run \"%2\" again when "
                                            "it has finished.")
                                 .arg(QDir::toNativeSeparators(mine), m_args.command));
}

QCoro::Task<> CliCommands::ensureWritable()
{
    // The lock comes before the check. The other way round, another writer could change the
    // library between the check and this command's first write.
    ensureLibraryNotOpenInApp();
    co_await m_db.checkIntegrity();
}

QCoro::Task<> CliCommands::exportLibrary()
{
    BackupService service(m_db);
    // Without a file name the whole backup is built in memory and written to stdout, with no
    // message beside it. Exporting only reads the library, so neither branch asks for the writer
    // lock.
    if (m_args.positional.isEmpty()) {
        auto task = service.exportBackup();
        const QByteArray bytes = co_await task;
        CliOutput::out(bytes);
        co_return;
    }
    const QString path = m_args.positional.first();
    // Streamed into a file beside the target and renamed over it: an
    // interrupted export never leaves half a backup where a whole one was,
    // and a library of any size is written in flat memory. Owner-only: the
    // copy holds the whole library.
    try {
        auto task = service.exportBackupTo(path);
        co_await task;
    } catch (const DatabaseError &) {
        // A database failure passes through unchanged. This handler has to stand before the
        // general one, which would otherwise be free to report trouble with the library as trouble
        // with the target file.
        throw;
    } catch (const std::runtime_error &e) {
        throw CliError::user(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(e.what())));
    }
    // Goes to stderr, so stdout stays empty when a file is named.
    CliOutput::err(QStringLiteral("Backup saved to %1\n").arg(QDir::toNativeSeparators(path)));
}

QCoro::Task<> CliCommands::restore()
{
    // Checked before the lock is taken and before the file is opened, so a call without --yes
    // touches nothing.
    if (!m_args.yes)
        throw CliError::user(QStringLiteral("restore replaces every category, link and setting of the library and "
                                            "cannot be undone; add --yes to go ahead."));
    co_await ensureWritable();
    const QString path = m_args.positional.first();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CliError::user(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    QByteArray bytes;
    try {
        bytes = readBackupFile(file);
    } catch (const BackupTooLargeException &e) {
        // Too large a backup is a fault of the input data, while other read failures count as a
        // mistake in the command. The specific handler must come first to keep the two apart.
        throw CliError::data(QStringLiteral("Cannot restore %1: %2").arg(path, QString::fromUtf8(e.what())));
    } catch (const std::runtime_error &e) {
        throw CliError::user(QStringLiteral("Cannot read %1: %2").arg(path, QString::fromUtf8(e.what())));
    }
    BackupService service(m_db);
    // The bytes are handed over instead of copied, so `bytes` must not be used after this.
    auto task = service.importBackup(std::move(bytes));
    co_await task;
    // These counts have no deleted_at condition, so they include what the backup holds in the
    // trash. `stats` counts live and trashed rows apart and can therefore show smaller numbers
    // after the same restore.
    auto countJob = [](SqliteConnection &c) {
        return std::pair<qint64, qint64>(scalar(c, "SELECT COUNT(*) FROM categories"),
                                         scalar(c, "SELECT COUNT(*) FROM links"));
    };
    const auto [categories, links] = co_await m_db.read(std::move(countJob));
    if (m_args.json) {
        ordered_json j = ordered_json::object();
        j["categories"] = categories;
        j["links"] = links;
        CliOutput::json(j);
    } else {
        CliOutput::out(QStringLiteral("Backup restored: %1 categories, %2 links.\n").arg(categories).arg(links));
    }
}

QCoro::Task<> CliCommands::importBookmarks()
{
    // A dry run writes nothing, so it takes no lock and also works while the window is open on the
    // library.
    if (!m_args.dryRun)
        co_await ensureWritable();
    const QString path = m_args.positional.first();
    QByteArray bytes = readBookmarkFile(path);

    std::optional<QString> destination;
    // The destination has to exist already; unlike `add`, an import does not create the path it is
    // given. Without --into, `destination` stays unset.
    if (m_args.into) {
        const QStringList segments = CategoryPaths::split(*m_args.into);
        auto findJob = [segments](SqliteConnection &c) { return CategoryPaths(activeCategories(c)).find(segments); };
        destination = co_await m_db.read(std::move(findJob));
        if (!destination)
            throw CliError::user(QStringLiteral("No category \"%1\" in the library.").arg(*m_args.into));
    }

    CategoryRepositorySqlite categories(m_db);
    LinkRepositorySqlite links(m_db);
    BookmarkImportService service(m_db, categories, links, {}, {},
                                  FaviconCache(QDir(DataDirectory::path()).filePath(QStringLiteral("favicons"))));
    // Browsers write UTF-8; malformed sequences are replaced, never refused.
    auto previewTask = service.previewUtf8(std::move(bytes), destination);
    ImportPlan plan;
    // The preview only works out what would be added. Nothing has been written yet when a file is
    // refused here.
    try {
        plan = co_await previewTask;
    } catch (const BookmarkFileRefused &refused) {
        throw CliError::data(QStringLiteral("Cannot import %1: %2").arg(path, refused.message()));
    }

    // An import that would add nothing is not an error: it reports why and ends normally, with
    // "applied" false in the JSON form.
    if (plan.isEmpty()) {
        if (m_args.json)
            CliOutput::json(planJson(plan, false));
        else
            CliOutput::out(BookmarkImportMessages::emptyPlanMessage(plan) + u'\n');
        co_return;
    }
    // Left out with --json, where stdout must hold a single JSON object and no text before it.
    if (!m_args.json)
        CliOutput::out(BookmarkImportMessages::confirmationParagraphs(plan).join(u'\n') + u'\n');
    if (m_args.dryRun) {
        if (m_args.json)
            CliOutput::json(planJson(plan, false));
        co_return;
    }

    // Counted now because the plan is moved into apply() further down. Below kLongImport records
    // `progress` stays empty and nothing is shown.
    const qsizetype total = plan.newCategories.size() + plan.newLinks.size();
    BookmarkImportService::Progress progress;
    if (total >= kLongImport) {
        const bool terminal = isatty(fileno(stderr));
        // Shared through a pointer because a std::function may be copied: all copies must see the
        // same last quarter, or a line could be printed twice. It also lets the callback change
        // the value although its captures are const.
        auto lastQuarter = std::make_shared<int>(0);
        // Away from a terminal, 2600 of 10000 records is 26 %, and 26 / 25 = 1 passes the stored
        // 0, so a line is printed. 4000 records still give 1 and print nothing; 5000 give 2 and
        // print the next line. The lower bound of 1 on the total prevents a division by zero.
        progress = [terminal, lastQuarter](qsizetype written, qsizetype all) {
            // Runs on the database worker; nothing else writes to stderr meanwhile.
            const int percent = static_cast<int>(written * 100 / std::max<qsizetype>(all, 1));
            if (terminal) {
                // The carriage return moves back to the start of the line, so each count
                // overwrites the one before. The line break is added only with the last record.
                std::fprintf(stderr, "\rWriting %lld of %lld records (%d%%)%s", static_cast<long long>(written),
                             static_cast<long long>(all), percent, written == all ? "\n" : "");
            } else if (percent / 25 > *lastQuarter) {
                // Not a terminal: a line at each quarter instead of a rewritten one.
                *lastQuarter = percent / 25;
                std::fprintf(stderr, "Writing %lld of %lld records (%d%%)\n", static_cast<long long>(written),
                             static_cast<long long>(all), percent);
            }
            std::fflush(stderr);
        };
    }
    // Keeps the counts that the messages need after the plan has been moved away, without copying
    // its lists. The values are matched by position, so they must follow the member order of
    // ImportPlan, which is not the order used in planJson().
    const ImportPlan summary{{}, {}, plan.duplicates, plan.unplaceable, plan.mergedCategories, plan.notWebAddresses};
    const qsizetype newCategories = plan.newCategories.size();
    const qsizetype newLinks = plan.newLinks.size();
    auto applyTask = service.apply(std::move(plan), std::move(progress));
    co_await applyTask;

    if (m_args.json) {
        // The lists in `summary` are empty, so planJson() writes 0 for both new counts. The next
        // two lines replace them with the sizes saved before the move; setting an existing key
        // keeps its place in the output.
        ordered_json j = planJson(summary, true);
        j["newCategories"] = newCategories;
        j["newLinks"] = newLinks;
        CliOutput::json(j);
    } else {
        // The message counts records; rebuild a plan of the same sizes for it.
        ImportPlan counted = summary;
        counted.newCategories.resize(newCategories);
        counted.newLinks.resize(newLinks);
        CliOutput::out(BookmarkImportMessages::successMessage(counted) + u'\n');
    }
}

QCoro::Task<> CliCommands::add()
{
    co_await ensureWritable();
    const QString url = m_args.positional.first();
    // A malformed path throws here, before any category is created. split() never returns an empty
    // list, so the loop below runs at least once and `parent` is set when the link is created.
    const QStringList segments = CategoryPaths::split(m_args.category.value_or(kDefaultCategory));
    // The services check these too; checked first here so that a refused
    // link leaves no new categories behind.
    if (m_args.title && m_args.title->trimmed().isEmpty())
        throw ValidationException::emptyLinkTitle();
    if (url.trimmed().isEmpty())
        throw ValidationException::emptyLinkUrl();

    CategoryRepositorySqlite categoryStore(m_db);
    LinkRepositorySqlite linkStore(m_db);
    CategoryService categories(m_db, categoryStore, linkStore, systemUtcNow, uuidV4);
    LinkService links(m_db, linkStore, categoryStore, systemUtcNow, uuidV4);

    // The category path: existing categories are found by name, the rest of
    // the path is created below the last one found.
    auto findJob = [](SqliteConnection &c) { return activeCategories(c); };
    // Read once, before anything is created, so `paths` does not know the categories that the loop
    // adds.
    const QList<Category> existingCategories = co_await m_db.read(std::move(findJob));
    const CategoryPaths paths(existingCategories);
    std::optional<QString> parent;
    QStringList names;
    int created = 0;
    for (const QString &segment : segments) {
        // Once one level had to be created, nothing can exist below it, so the lookup is skipped.
        // With only "Work" present, "Work/Qt/Docs" finds Work, creates Qt below it and then Docs
        // below Qt, and `created` ends at 2.
        std::optional<QString> existing = created == 0 ? paths.child(parent, segment) : std::nullopt;
        if (existing) {
            parent = existing;
            // Takes the stored spelling: "work" on the command line is reported as "Work" if that
            // is the category's name.
            names << paths.nameOf(*existing);
            continue;
        }
        auto createTask = categories.create(segment, parent);
        const Category category = co_await createTask;
        parent = category.id;
        names << category.name;
        ++created;
    }
    const QString path = names.join(u'/');

    // Without a title the page is looked up, as the app does for a new link;
    // its host stands in when the lookup finds no title.
    LinkMetadata metadata;
    QString title;
    // A given title skips the network lookup altogether. `metadata` then stays empty, and the link
    // is created without a website name or icon.
    if (m_args.title) {
        title = *m_args.title;
    } else {
        HttpMetadataService lookup(QDir(DataDirectory::path()).filePath(QStringLiteral("favicons")));
        auto fetchTask = lookup.fetch(url.trimmed());
        metadata = co_await fetchTask;
        if (metadata.websiteName && !metadata.websiteName->trimmed().isEmpty()) {
            title = *metadata.websiteName;
        } else {
            title = linkHost(url);
            // Sent to stderr, so that with --json the link object stays alone on stdout.
            CliOutput::err(QStringLiteral("No page title found; using \"%1\" as the title.\n").arg(title));
        }
    }
    auto createLink = links.create(*parent, title, url, std::nullopt, metadata.websiteName, metadata.faviconUrl,
                                   metadata.faviconPath);
    const Link link = co_await createLink;

    if (m_args.json) {
        CliOutput::json(CliOutput::linkJson(link, path));
    } else {
        CliOutput::out(QStringLiteral("Added \"%1\" to %2 (%3)\n").arg(link.title, path, link.id));
        if (created > 0)
            CliOutput::err(QStringLiteral("Created %1 new categor%2 for %3.\n")
                               .arg(created)
                               .arg(created == 1 ? QStringLiteral("y") : QStringLiteral("ies"))
                               .arg(path));
    }
}

QCoro::Task<> CliCommands::list()
{
    std::optional<QStringList> segments;
    // Split before the database job, so a malformed path is refused without reading the library.
    if (m_args.category)
        segments = CategoryPaths::split(*m_args.category);
    // Lets the job return a missing category as a plain result; the error for the user is raised
    // after the await. `found` stays true when no category was asked for.
    struct Result {
        bool found = true;
        QList<Listed> links;
    };
    auto job = [segments](SqliteConnection &c) {
        // Categories and links are read in the same job, so that the paths belong to the links
        // they are shown with.
        const CategoryPaths paths(activeCategories(c));
        Result r;
        if (segments) {
            const auto id = paths.find(*segments);
            if (!id) {
                r.found = false;
                return r;
            }
            r.links = listed(LinkRepositorySqlite::inCategorySync(c, *id), paths);
        } else {
            r.links = listed(activeLinks(c), paths);
        }
        return r;
    };
    const Result result = co_await m_db.read(std::move(job));
    if (!result.found)
        throw CliError::user(QStringLiteral("No category \"%1\" in the library.").arg(*m_args.category));
    printLinks(result.links, m_args.json);
}

QCoro::Task<> CliCommands::search()
{
    const QString text = m_args.positional.first();
    const bool letterVariants = m_args.letterVariants;
    // The text and the flag are copied into the job, so it does not depend on this object's
    // arguments.
    auto job = [text, letterVariants](SqliteConnection &c) {
        const CategoryPaths paths(activeCategories(c));
        QList<Listed> out;
        for (const Link &l : LinkRepositorySqlite::searchSync(c, text, letterVariants))
            out.append({l, paths.pathOf(l.categoryId)});
        return out; // the store's order: by title
    };
    // Runs across the await, so the query time includes any wait before the job starts as well as
    // the work on the paths.
    QElapsedTimer clock;
    clock.start();
    const QList<Listed> found = co_await m_db.read(std::move(job));
    const qint64 queryNs = clock.nsecsElapsed();
    printLinks(found, m_args.json);
    // Pushes buffered output out before the clock is read again; without it the output time would
    // leave out text still waiting in the buffer.
    std::fflush(stdout);
    // For the benchmark: where the time goes, kept off the output itself.
    if (qEnvironmentVariableIsSet("QUILLBOX_CLI_TIMINGS"))
        CliOutput::err(QStringLiteral("search: %1 rows, query %2 ms, output %3 ms\n")
                           .arg(found.size())
                           .arg(queryNs / 1e6, 0, 'f', 1)
                           .arg((clock.nsecsElapsed() - queryNs) / 1e6, 0, 'f', 1));
}

QCoro::Task<> CliCommands::duplicates()
{
    struct Group {
        QString key;
        QList<Listed> links;
    };
    auto job = [](SqliteConnection &c) {
        const CategoryPaths paths(activeCategories(c));
        // The duplicates screen's grouping: by normalised address, oldest
        // copy first, groups worst first.
        QList<Group> out;
        // Only live links are compared, so a copy in the trash does not make its twin a duplicate.
        for (const DuplicateGroup &g : findDuplicates(activeLinks(c)).acrossCategories) {
            Group group{g.key, {}};
            for (const Link &l : g.links)
                group.links.append({l, paths.pathOf(l.categoryId)});
            out.append(std::move(group));
        }
        return out;
    };
    const QList<Group> groups = co_await m_db.read(std::move(job));
    if (m_args.json) {
        // With no duplicates this stays an empty array, so a script gets valid JSON in either
        // case; the text form prints a sentence instead.
        ordered_json array = ordered_json::array();
        for (const Group &g : groups) {
            ordered_json j = ordered_json::object();
            j["key"] = g.key.toStdString();
            j["count"] = g.links.size();
            ordered_json links = ordered_json::array();
            for (const Listed &l : g.links)
                links.push_back(CliOutput::linkJson(l.link, l.path));
            j["links"] = std::move(links);
            array.push_back(std::move(j));
        }
        CliOutput::json(array);
        co_return;
    }
    QString text;
    for (const Group &g : groups) {
        text += QStringLiteral("%1 (%2 copies)\n").arg(g.key).arg(g.links.size());
        for (const Listed &l : g.links)
            text += QStringLiteral("  ") + CliOutput::linkLine(l.link, l.path);
    }
    if (groups.isEmpty())
        text = QStringLiteral("No duplicates found.\n");
    CliOutput::out(text);
}

QCoro::Task<> CliCommands::stats()
{
    struct Stats {
        qint64 categories, links, favorites, trashedCategories, trashedLinks, opens, settings;
    };
    auto job = [](SqliteConnection &c) {
        // The values fill Stats by position, so the queries must stay in the order of its members.
        // SUM over no rows gives NULL in SQL, which COALESCE turns into 0 for an empty library.
        return Stats{
            scalar(c, "SELECT COUNT(*) FROM categories WHERE deleted_at IS NULL"),
            scalar(c, "SELECT COUNT(*) FROM links WHERE deleted_at IS NULL"),
            scalar(c, "SELECT COUNT(*) FROM links WHERE deleted_at IS NULL AND is_favorite = 1"),
            scalar(c, "SELECT COUNT(*) FROM categories WHERE deleted_at IS NOT NULL"),
            scalar(c, "SELECT COUNT(*) FROM links WHERE deleted_at IS NOT NULL"),
            scalar(c, "SELECT COALESCE(SUM(open_count), 0) FROM links WHERE deleted_at IS NULL"),
            scalar(c, "SELECT COUNT(*) FROM settings_entries"),
        };
    };
    const Stats s = co_await m_db.read(std::move(job));
    if (m_args.json) {
        ordered_json j = ordered_json::object();
        j["categories"] = s.categories;
        j["links"] = s.links;
        j["favorites"] = s.favorites;
        j["trashedCategories"] = s.trashedCategories;
        j["trashedLinks"] = s.trashedLinks;
        j["opens"] = s.opens;
        j["settings"] = s.settings;
        CliOutput::json(j);
        co_return;
    }
    // The number of settings is given in the JSON form only.
    CliOutput::out(QStringLiteral("Categories: %1\nLinks: %2\nFavorites: %3\nIn the trash: %4 categories, %5 links\n"
                                  "Opens: %6\n")
                       .arg(s.categories)
                       .arg(s.links)
                       .arg(s.favorites)
                       .arg(s.trashedCategories)
                       .arg(s.trashedLinks)
                       .arg(s.opens));
}

QCoro::Task<> CliCommands::checkLinks()
{
    // Stays unset without --category, which asks for the links of the whole library.
    std::optional<QString> categoryId;
    if (m_args.category) {
        const QStringList segments = CategoryPaths::split(*m_args.category);
        auto findJob = [segments](SqliteConnection &c) { return CategoryPaths(activeCategories(c)).find(segments); };
        categoryId = co_await m_db.read(std::move(findJob));
        if (!categoryId)
            throw CliError::user(QStringLiteral("No category \"%1\" in the library.").arg(*m_args.category));
    }
    auto pathsJob = [](SqliteConnection &c) { return activeCategories(c); };
    const QList<Category> liveCategories = co_await m_db.read(std::move(pathsJob));
    const CategoryPaths paths(liveCategories);

    CategoryRepositorySqlite categoryStore(m_db);
    LinkRepositorySqlite linkStore(m_db);
    auto gather = LinkCheckService::linksToCheck(linkStore, categoryStore, categoryId);
    // The name was found above, but that was a separate read and this command holds no lock, so
    // the category can be gone by now. An unset list is reported the same way as an unknown name.
    const std::optional<QList<LinkToCheck>> links = co_await gather;
    if (!links)
        throw CliError::user(QStringLiteral("No category \"%1\" in the library.").arg(m_args.category.value_or(QString())));
    // Remembers each link's category by its id, because the JSON output below has to get from a
    // checked link back to its path.
    QHash<QString, QString> categoryOf;
    for (const LinkToCheck &l : *links)
        categoryOf.insert(l.linkId, l.categoryId);

    LinkCheckLimits limits;
    limits.timeout = LinkCheckService::timeoutFromEnvironment();
    LinkCheckService service(limits);
    LinkCheckService::Progress progress;
    // A running count only where someone watches it; never in a pipe or a log.
    if (isatty(fileno(stderr))) {
        progress = [](int checked, int total) {
            std::fprintf(stderr, "\rChecked %d of %d links", checked, total);
            if (checked == total)
                std::fprintf(stderr, "\n");
            std::fflush(stderr);
        };
    }
    auto checkTask = service.check(*links, std::move(progress));
    const LinkCheckReport report = co_await checkTask;
    // Thrown before anything is printed, so a computer without a connection does not produce a
    // report that calls every link unreachable.
    if (report.offline)
        throw CliError::user(QStringLiteral("You seem to be offline: not one host name of the links could be looked "
                                            "up. Connect to the internet and run \"check-links\" again."));

    // Indexed by the numeric value of the group, so each group that can occur among the problems
    // must have a value from 0 to 3. The fine and skipped links are counted in the report itself.
    int counts[4] = {0, 0, 0, 0};
    for (const CheckedLink &l : report.problems)
        ++counts[int(l.outcome.group)];
    if (m_args.json) {
        ordered_json j = ordered_json::object();
        j["checked"] = report.checked;
        j["fine"] = report.fine;
        j["broken"] = counts[int(LinkCheckGroup::broken)];
        j["moved"] = counts[int(LinkCheckGroup::moved)];
        j["unreachable"] = counts[int(LinkCheckGroup::unreachable)];
        j["skipped"] = report.skipped;
        ordered_json problems = ordered_json::array();
        for (const CheckedLink &l : report.problems) {
            ordered_json p = ordered_json::object();
            p["group"] = LinkCheckNames::groupName(l.outcome.group).toStdString();
            // The key is present either way: null means that no HTTP status was received, so a
            // script need not test for a missing key. "newUrl" below works differently and exists
            // for moved links only.
            if (l.outcome.httpStatus > 0)
                p["status"] = l.outcome.httpStatus;
            else
                p["status"] = nullptr;
            p["reason"] = LinkCheckNames::reasonName(l.outcome.reason).toStdString();
            p["id"] = l.linkId.toStdString();
            p["title"] = l.title.toStdString();
            p["url"] = l.url.toStdString();
            if (l.outcome.group == LinkCheckGroup::moved)
                p["newUrl"] = l.outcome.newUrl.toStdString();
            // A link id missing from the map gives an empty category id, for which pathOf()
            // returns its placeholder, so the field is never empty for that reason.
            p["category"] = paths.pathOf(categoryOf.value(l.linkId)).toStdString();
            problems.push_back(std::move(p));
        }
        j["problems"] = std::move(problems);
        CliOutput::json(j);
        co_return;
    }
    // One line a link: group, status ("-" without one), address, then the
    // new address of a moved link or why nothing came back, then the title.
    QString text;
    for (const CheckedLink &l : report.problems) {
        const QString status = l.outcome.httpStatus > 0 ? QString::number(l.outcome.httpStatus) : QStringLiteral("-");
        // Stays empty when the reason is just the HTTP status, since the status column already
        // says it. The tab is still written, so the title remains the fifth field in the line.
        QString detail;
        if (l.outcome.group == LinkCheckGroup::moved)
            detail = QStringLiteral("-> ") + l.outcome.newUrl;
        else if (l.outcome.reason != LinkCheckReason::httpStatus)
            detail = LinkCheckNames::reasonName(l.outcome.reason);
        // All five texts go in through one arg() call, which replaces the markers in a single
        // pass. With chained calls, a "%2" inside an address, as in "%20", could be taken for a
        // marker.
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n").arg(LinkCheckNames::groupName(l.outcome.group), status, l.url,
                                                         detail, l.title);
    }
    text += QStringLiteral("Checked %1 links: %2 fine, %3 broken, %4 moved, %5 unreachable.")
                .arg(report.checked)
                .arg(report.fine)
                .arg(counts[int(LinkCheckGroup::broken)])
                .arg(counts[int(LinkCheckGroup::moved)])
                .arg(counts[int(LinkCheckGroup::unreachable)]);
    // Added only when there is something to say, so the sum of the groups above need not be
    // explained in the usual case.
    if (report.skipped > 0)
        text += QStringLiteral(" %1 not web addresses, not checked.").arg(report.skipped);
    CliOutput::out(text + u'\n');
}

QCoro::Task<> CliCommands::backups()
{
    // Only the folder is read: the library itself is not opened.
    const DailyBackupFolder folder(DailyBackupFolder::inDataFolder(DataDirectory::path()));
    // This folder is all the command needs, so it takes no lock and also works while the window is
    // open.
    const QList<DailyBackupFolder::Entry> entries = folder.entries();
    if (m_args.json) {
        // Without backups this prints an empty array, while the text form names the folder that
        // was searched.
        ordered_json list = ordered_json::array();
        for (const DailyBackupFolder::Entry &e : entries) {
            ordered_json j = ordered_json::object();
            j["date"] = e.day.toString(Qt::ISODate).toStdString();
            j["size"] = e.size;
            j["path"] = QDir::toNativeSeparators(e.path).toStdString();
            list.push_back(std::move(j));
        }
        CliOutput::json(list);
        co_return;
    }
    if (entries.isEmpty()) {
        CliOutput::out(QStringLiteral("No automatic backups in %1\n").arg(QDir::toNativeSeparators(folder.folder())));
        co_return;
    }
    QString text;
    for (const DailyBackupFolder::Entry &e : entries)
        text += QStringLiteral("%1\t%2\t%3\n").arg(e.day.toString(Qt::ISODate)).arg(e.size).arg(QDir::toNativeSeparators(e.path));
    CliOutput::out(text);
}
