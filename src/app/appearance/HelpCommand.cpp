#include "app/appearance/HelpCommand.h"

#include "app/appearance/Form4.h"
#include "app/appearance/ProgramFolder.h"
#include "app/state/VertexStore.h"

#include <QString>

void ShowHelpPage(TForm4& form)
{
    // A window already on screen stays where it is, also behind others.
    if (form.isHidden()) form.show();
    BasePath = ExecutableFolder().toStdString();
    std::string u = BasePath + "help.htm";
    for (char& c : u)
        if (c == '\\') c = '/';
    form.WebBrowser1->Navigate(QString::fromStdString(u));
}
