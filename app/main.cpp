#include "app/desktop_dialogs.h"
#include "ui/appearance.h"
#include "ui/application_title.h"
#include "ui/guard.h"
#include "ui/help/about_box.h"
#include "ui/help/form_help.h"
#include "ui/main_window/form_main.h"

#include <QApplication>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    // Past a file size limit a save should fail with "Stream write error" and keep the design
    // in the window, not kill the program with it.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    // Not setApplicationDisplayName: X11 would append it to every window title.
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    // Wayland matches windows to the installed .desktop entry, and with it the icon, by this id.
    QApplication::setDesktopFileName(QStringLiteral("org.ventora.Ventora"));
    const TDialogs dialogs = MakeDesktopDialogs();

    std::unique_ptr<TFormMain> formMain;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TFormHelp> formHelp;
    bool started = false;
    RunGuarded(dialogs.ShowError, [&] {
        PinAppearance();
        // The sheet takes the user's decimal separator from the locale QApplication set up;
        // everything after it reads and writes numbers in "C".
        formMain = std::make_unique<TFormMain>(dialogs);
        std::setlocale(LC_NUMERIC, "C");
        aboutBox = std::make_unique<TAboutBox>();
        formHelp = std::make_unique<TFormHelp>(dialogs, HelpDocumentPath());
        formMain->SetSecondaryWindows(*aboutBox, *formHelp);
        formMain->show();
        started = true;
    });
    return started ? application.exec() : EXIT_FAILURE;
}
