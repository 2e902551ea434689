#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// ReplaceFileContent for a name as a file dialog answers it: every file a window writes goes
// through the one writer, with its rule for links planted in shared folders and its keeping of
// the old file's owner, mode and hard links. Throws TFileError as ReplaceFileContent does.
void WriteUserFile(const QString &fileName, std::string_view content);
void WriteUserFile(const QString &fileName, const QByteArray &content);
