/*
 * Narrows each menu-bar item by a fixed amount through a proxy over a fresh copy of the
 * application's style, then installs that proxy on one bar and disposes of an earlier proxy the
 * bar itself owned.
 */
#include "app/main/MenuBarStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>

namespace {

// Taken off each item's padding, half on either side of its caption.
constexpr int kTighterBy = 6;

}  // namespace

QSize TMenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                      const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Only menu-bar items shrink, and only when more than kTighterBy would remain beyond the
    // caption: a width of 40 for a 30-wide caption becomes 34, while 35 stays.
    if (type == CT_MenuBarItem && result.width() > size.width() + kTighterBy) result.rwidth() -= kTighterBy;
    return result;
}

void UseTightMenuBarStyle(QMenuBar& bar)
{
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (!base) return;
    auto* style = new TMenuBarStyle(base);
    QStyle* former = bar.style();
    bar.setStyle(style);
    style->setParent(&bar);
    if (former != QApplication::style() && former->parent() == &bar) former->deleteLater();
}
