#pragma once

#include <QWidget>

class TDesignSheet;
struct TDialogs;

// The in-car response of the designed box and the check of its port, following the sheet live.
class TFormResponse : public QWidget {
    Q_OBJECT

public:
    TFormResponse(TDesignSheet &sheet, const TDialogs &dialogs);
    ~TFormResponse() override;

private:
    TDesignSheet &FSheet;
    const TDialogs &FDialogs;
};
