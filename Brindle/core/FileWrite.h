// Writing a whole file so that a failed write never replaces a good one: the
// bytes go to a temporary file beside it, which is flushed, synced and
// renamed over the old file only when every step succeeded. A full disk or a
// read-only folder leaves the earlier file exactly as it was.
//
// Threads: any.
#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Writes `bytes` to `path` whole. False with the system's reason in `reason`
// ("No space left on device"), without a full stop.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// The reason a file operation on `file` failed, as the system gives it: the
// device's own text, or errno's when the device has none to give.
QString fileErrorReason(const QFileDevice& file, int savedErrno);
