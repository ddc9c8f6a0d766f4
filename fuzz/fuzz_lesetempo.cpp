// The reading speed kept beside the progress record. Any file loads without
// a crash; what loads is written and read back to the same record; a refused
// file leaves the record empty and is kept under a name of its own.

#include "FuzzCommon.h"

#include "progress/LesetempoC.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int *Argc, char ***Argv)
{
    Fuzz::InitProcess(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QString File = Fuzz::WriteFile(Fuzz::TempDir() + QStringLiteral("Lesetempo.txt"), Fuzz::Bytes(Data, Size));

    TLesetempo L;
    if (L.LoadFile(File)) {
        const QString Text = L.ToText();
        TLesetempo Again;
        int Line = 0;
        QString Reason;
        FUZZ_CHECK(Again.ParseText(Text, Line, Reason), Text + QStringLiteral("\n: ") + Reason);
        FUZZ_CHECK(Again == L, Text);
        FUZZ_CHECK(Again.ToText() == Text, Text);
        FUZZ_CHECK(L.SaveFile(), File);
        TLesetempo Saved;
        FUZZ_CHECK(Saved.LoadFile(File) && Saved == L, File);
    } else {
        FUZZ_CHECK(L.IsEmpty(), File);
        // The kept copies would pile up run after run.
        for (const QString &Kept : QDir(Fuzz::TempDir()).entryList({QStringLiteral("Lesetempo.beschädigt-*")}))
            QFile::remove(Fuzz::TempDir() + Kept);
    }
    Fuzz::ClearLog();
    return 0;
}
