// zelk: the desktop editor. One optional parameter, a .zlk file to open.
#include <QApplication>
#include <string>
#include <vector>

#include "app/app_artwork.h"
#include "app/designer_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    QApplication::setApplicationName("zelk");
    QApplication::setDesktopFileName("zelk");
    QApplication::setWindowIcon(zelk::AppIcon());
    std::vector<std::string> parameters(argv + 1, argv + argc);
    return zelk::CDesignerApp().InitInstance(parameters);
}
