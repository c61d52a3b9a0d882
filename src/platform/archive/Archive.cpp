#include "platform/archive/Archive.h"

#include "platform/Failure.h"
#include "platform/files/Files.h"

#include <QBuffer>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace archive {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void fail(const QString& subject, const char* reason)
{
    throw Failure(QString("%1: %2").arg(subject, QString::fromUtf8(reason)));
}

/// Takes over `source`.
Zip open(zip_source_t* source, int flags)
{
    zip_error_t error;
    zip_error_init(&error);
    Zip zip(zip_open_from_source(source, flags, &error), zip_discard);
    if (!zip) {
        const QByteArray reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        zip_source_free(source);
        fail("cannot open archive", reason);
    }
    return zip;
}

/// The output of pack(), with the operations of files::Replacement.
class MemoryOutput
{
public:
    MemoryOutput() { m_buffer.open(QIODevice::WriteOnly); }

    void write(QByteArrayView bytes) { m_buffer.write(bytes.data(), bytes.size()); }
    void seek(qint64 position) { m_buffer.seek(position); }
    qint64 position() const { return m_buffer.pos(); }
    QByteArray bytes() const { return m_buffer.data(); }

private:
    QBuffer m_buffer;
};

/// Lets libzip write to an output of ours. Its own file output would neither sync the archive nor
/// hide the half-written one.
template <class Output>
class Writer
{
public:
    explicit Writer(Output& output)
        : m_output(output)
        , m_zip(open(zip_source_function_create(callback, this, nullptr), ZIP_TRUNCATE))
    {
    }

    void addFile(const QString& name, const QString& path)
    {
        add(name, zip_source_file(m_zip.get(), QFile::encodeName(path), 0, -1));
    }

    /// `bytes` must last until close().
    void addBytes(const QString& name, QByteArrayView bytes)
    {
        add(name, zip_source_buffer(m_zip.get(), bytes.data(), bytes.size(), 0));
    }

    /// Only now are the entries read and written.
    void close()
    {
        if (zip_close(m_zip.get()) == 0) {
            std::ignore = m_zip.release();
            return;
        }
        if (m_failure)
            std::rethrow_exception(m_failure);
        fail("cannot write archive", zip_strerror(m_zip.get()));
    }

private:
    void add(const QString& name, zip_source_t* source)
    {
        static const QStringList compressed{"gif", "jpeg", "jpg", "pdf", "png", "webp"};
        const bool store = compressed.contains(QFileInfo(name).suffix(), Qt::CaseInsensitive);

        const zip_int64_t index =
            source ? zip_file_add(m_zip.get(), name.toUtf8(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0)
            zip_source_free(source);
        if (index < 0
            || zip_set_file_compression(m_zip.get(), index, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                        0))
            fail("cannot archive " + name, zip_strerror(m_zip.get()));
    }

    // An exception must not travel through libzip: it waits here for close().
    static zip_int64_t callback(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command)
    {
        auto* writer = static_cast<Writer*>(self);
        try {
            return writer->perform(command, data, size);
        } catch (...) {
            writer->m_failure = std::current_exception();
            return -1;
        }
    }

    zip_int64_t perform(zip_source_cmd_t command, void* data, zip_uint64_t size)
    {
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_WRITABLE;
        case ZIP_SOURCE_WRITE:
            m_output.write(QByteArrayView(static_cast<const char*>(data), qsizetype(size)));
            m_size = std::max(m_size, m_output.position());
            return zip_int64_t(size);
        case ZIP_SOURCE_SEEK_WRITE:
            m_output.seek(
                zip_source_seek_compute_offset(m_output.position(), m_size, data, size, nullptr));
            return 0;
        case ZIP_SOURCE_TELL_WRITE:
            return m_output.position();
        case ZIP_SOURCE_ERROR: {
            const zip_error_t error{.zip_err = ZIP_ER_WRITE};
            return zip_error_to_data(&error, data, size);
        }
        default: // There is nothing to read, and the output's owner commits or drops it.
            return 0;
        }
    }

    Output& m_output;
    qint64 m_size = 0;
    std::exception_ptr m_failure;
    Zip m_zip;
};

QByteArray readEntry(zip_t* zip, const zip_stat_t& entry)
{
    const QString subject = "cannot unpack " + QString::fromUtf8(entry.name);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(zip, entry.index, 0), zip_fclose);
    if (!file)
        fail(subject, zip_strerror(zip));

    // The checksum is tested by the read that finds the end; the same read shows up an entry that
    // is longer than it claims.
    QByteArray bytes(qsizetype(entry.size), Qt::Uninitialized);
    char beyond = 0;
    if (zip_fread(file.get(), bytes.data(), entry.size) != bytes.size()
        || zip_fread(file.get(), &beyond, 1) != 0)
        fail(subject, "the entry is damaged");
    return bytes;
}

} // namespace

void write(const QString& path, const QList<Entry>& entries)
{
    files::Replacement file(path);
    Writer writer(file);
    for (const Entry& entry : entries)
        writer.addFile(entry.name, entry.path);
    writer.close();
    file.commit();
}

QByteArray pack(const Contents& contents)
{
    MemoryOutput memory;
    Writer writer(memory);
    for (const auto& [name, bytes] : contents.asKeyValueRange())
        writer.addBytes(name, bytes);
    writer.close();
    return memory.bytes();
}

Contents unpack(const QByteArray& bytes, qint64 maxBytes)
{
    // libzip would take no bytes at all for an archive without entries.
    if (bytes.isEmpty())
        fail("cannot open archive", "it is empty");
    const Zip zip =
        open(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), ZIP_RDONLY);

    Contents contents;
    zip_uint64_t room = maxBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0)
            fail("cannot read archive", zip_strerror(zip.get()));
        if (entry.size > room)
            fail("cannot read archive", "its contents are too large");
        room -= entry.size;
        if (const QString name = QString::fromUtf8(entry.name); !name.endsWith('/'))
            contents.insert(name, readEntry(zip.get(), entry));
    }
    return contents;
}

} // namespace archive
