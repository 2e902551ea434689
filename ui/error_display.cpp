/*
 * Shows errors and maths reports in one kind of box, blocking the caller until it is closed.
 */
#include "ui/error_display.h"

#include "ui/application_title.h"
#include "ui/byte_text.h"
#include "ui/error_box.h"

#include <QApplication>
#include <QFileInfo>

namespace {

void ShowBox(const QString &title, const std::string &text)
{
    TErrorBox box(title, BytesToText(text), QApplication::activeWindow());
    box.exec();
}

} // namespace

std::string WithFullStop(const std::string &message)
{
    // Without the cast, a UTF-8 letter's last byte would be negative where char is signed and get
    // no full stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

void ShowErrorBox(const std::string &message)
{
    ShowBox(QString::fromLatin1(ApplicationTitle), WithFullStop(message));
}

void ShowMathReportBox(const std::string &report)
{
    ShowBox(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), report);
}
