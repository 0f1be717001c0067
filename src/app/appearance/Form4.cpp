/*
 * Builds the help window as a top-level window whose whole client area is one HTML browser, with
 * no margins or spacing around it.
 */
#include "app/appearance/Form4.h"

#include "platform/widgets/OuterGeometry.h"
#include "platform/widgets/WindowFont.h"

#include <QShortcut>
#include <QVBoxLayout>

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Form4");
    setWindowTitle("Допомога");
    setFont(platform::WindowFont());
    // Closing this window never counts towards quitting, even when it is the last one left open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Escape closes (hides) it, for those who work from the keyboard.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    platform::SetOuterGeometry(*this, 404, 320, 660, 599);

    WebBrowser1 = new platform::THtmlBrowser(this);
    WebBrowser1->setObjectName("WebBrowser1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(WebBrowser1);
}
