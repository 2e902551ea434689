/*
 * Encodes a Qt file name as the file system's bytes and passes it with the content to
 * ReplaceFileContent.
 */
#include "ui/user_file_writer.h"

#include "files/atomic_file_writer.h"

#include <QFile>

#include <cstddef>

void WriteUserFile(const QString &fileName, std::string_view content)
{
    ReplaceFileContent(QFile::encodeName(fileName).toStdString(), content);
}

void WriteUserFile(const QString &fileName, const QByteArray &content)
{
    // The explicit size keeps content with zero bytes whole.
    WriteUserFile(
        fileName, std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
}
