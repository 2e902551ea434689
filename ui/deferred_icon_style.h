#pragma once

#include <QProxyStyle>

// A style as the one it wraps, but whose tool bar and menu bar extension arrows are read only
// when first drawn. The menu bar and the tool bar each make one at once, for a button that
// shows only when the window is too narrow for them: six image files read for nothing, about
// half a million instructions of the start-up.
class TDeferredIconStyle : public QProxyStyle {
public:
    // Takes the style made from the key; a key no style has gives the default style.
    explicit TDeferredIconStyle(const QString &key);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
};
