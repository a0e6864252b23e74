// A bare Qt Widgets window and nothing else: the floor of a Qt Widgets program's memory, which the program's own
// figures are set beside. The first-draw plugin ends it once the window is drawn.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
