#pragma once
// The main window's menu bar a little tighter than the style draws it: with
// «Правка» and «Хід розв'язання» beside the menus of the layout, the items at
// the style's own spacing no longer fit the window's fixed width and the last,
// «Допомога», would drop into an overflow arrow.
#include <QProxyStyle>

class QMenuBar;

class TMenuBarStyle : public QProxyStyle {
public:
    explicit TMenuBarStyle(QStyle* base) : QProxyStyle(base) {}
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

// Gives the bar the tighter copy of the application's present style; again
// whenever the application's style changes (a skin).
void UseTightMenuBarStyle(QMenuBar& bar);
