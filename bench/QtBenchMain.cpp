// Benchmarks that draw, print or show windows run on the offscreen platform, with their own user folders and the
// program's way of keeping freed memory.
#include "platform/framework/UEnvironment.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UEnvironment::ReuseFreedMemory();
    const TemporaryFolder userFolders;
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
