/*
 * Goes through the account folders of a tablet and moves the waiting files of both upload folders
 * into the inbox, under the user names from each account's configuration. A Failure ends the work
 * on that account alone; the loop goes on and the result becomes false.
 */
#include "uploader/Uploader.h"

#include "core/data/Folders.h"
#include "core/data/UploaderConfig.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"

#include <QDir>

namespace {

void moveAll(const QString& from, const QString& to)
{
    for (const QString& entry : QDir(from).entryList({"*.zip", "*.pdf", "*.xml"}, QDir::Files)) {
        const PlainName name(entry);
        files::makeFolder(to);
        // Copy first, remove second: if the copy throws, the file is still there for the next run.
        files::copy(from / name, to / name);
        files::remove(from / name);
    }
}

} // namespace

bool uploader::deliver(const QString& documents, const QString& inbox)
{
    bool complete = true;
    for (const QString& entry : files::entries(documents)) {
        try {
            const Folders account(documents, PlainName(entry));
            // An account without a configuration is passed over and does not make the run
            // incomplete.
            if (!files::exists(account.uploaderConfig()))
                continue;
            const FtpSettings ftp = uploaderConfig::read(account.uploaderConfig());
            moveAll(account.uploadfast(), inbox / PlainName(ftp.FtpUserFast));
            moveAll(account.upload(), inbox / PlainName(ftp.FtpUserAll));
        } catch (const Failure& failure) {
            trace(failure);
            complete = false;
        }
    }
    return complete;
}
