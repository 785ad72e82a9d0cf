// One application object for every widget test of this program: the
// program's own, with German numbers and Qt's German texts.
#include <gtest/gtest.h>

#include <QLocale>

#include "app/shell/RovantaApplication.h"

namespace {

class TWidgetEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (QCoreApplication::instance())
            return;
        static int argc = 1;
        static char name[] = "test_main";
        static char* argv[] = {name, nullptr};
        auto* app = new shell::TRovantaApplication(argc, argv);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        shell::LoadGermanQtTexts(*app);
    }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TWidgetEnvironment);

}  // namespace
