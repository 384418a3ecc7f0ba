// The real program read from another process, as a screen reader reads it: started on its own,
// its main dialog's controls and then its About box's, each object handed across by the
// program, against the same tables as the Linux build's accessibility test.

#include "AccessibleReader.h"
#include "ControlChecks.h"
#include "ExpectedControls.h"
#include "ScriptStateHome.h"
#include "ShellResources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string g_program; // the program's file, from the command line

class RunningProgram : public ::testing::Test {
protected:
    void SetUp() override {
        m_program = StartProgram(g_program);
        ASSERT_NE(m_program.process, nullptr) << "could not start " << g_program;
        m_main = WaitForDialog(m_program, {}, 30000);
        ASSERT_NE(m_main, nullptr) << "no dialog from " << g_program;
    }
    void TearDown() override { EndProgram(m_program); }

    StartedProgram m_program;
    void* m_main = nullptr;
};

TEST_F(RunningProgram, EveryControlHasTheRoleNameAndStateOfTheTable) {
    CheckControls(m_main, kExpectedControls);
}

TEST_F(RunningProgram, TheAboutBoxToo) {
    PostSystemCommand(m_main, shell::kAboutCommand);
    void* about = WaitForDialog(m_program, {m_main}, 30000);
    ASSERT_NE(about, nullptr) << "no About box";
    CheckControls(about, kExpectedAboutControls);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_reader_test PROGRAM.EXE\n");
        return 2;
    }
    g_program = argv[1];
    platform::ScriptStateHome stateHome; // the program's state folder: a fresh one, inherited
    return RUN_ALL_TESTS();
}
