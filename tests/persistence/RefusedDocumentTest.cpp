// A refused document is kept beside the store under a dated name.

#include "persistence/RefusedDocument.h"
#include "ScratchFolder.h"
#include "persistence/DocumentFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vexor {
namespace {

using test::ScratchFolder;

// 2026-12-16 13:45:00 UTC.
const std::chrono::system_clock::time_point kWhen =
    std::chrono::system_clock::time_point(std::chrono::seconds(1797428700));

struct NameCase {
    const char* name;
    const char* path;
    // Counts from 0, which adds nothing to the name; 1 adds "-2", for the second document of that
    // second.
    int attempt;
    const char* expected;
};

class RefusedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(RefusedName, IsDatedBesideTheStore) {
    EXPECT_EQ(refusedDocumentPath(GetParam().path, kWhen, GetParam().attempt), GetParam().expected);
}

// The date goes before the extension, with hyphens in place of the colons in the time. The dot in
// "/d.x/state" belongs to the folder, so that name counts as having no extension and the date goes
// at the end.
INSTANTIATE_TEST_SUITE_P(
    Document, RefusedName,
    ::testing::Values(NameCase{"Store", "/d/calculator.json", 0, "/d/calculator.refused-2026-12-16T13-45-00.json"},
                      NameCase{"SecondInOneSecond", "/d/calculator.json", 1,
                               "/d/calculator.refused-2026-12-16T13-45-00-2.json"},
                      NameCase{"NoExtension", "/d.x/state", 0, "/d.x/state.refused-2026-12-16T13-45-00"},
                      NameCase{"NoFolder", "calculator.json", 0, "calculator.refused-2026-12-16T13-45-00.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RefusedDocument, IsMovedAsideWholeAndTwoInOneSecondBothKept) {
    ScratchFolder folder;
    const std::string store = folder.file("calculator.json");
    test::writeWholeFile(store, "first refused");
    const std::string first = setAsideRefusedDocument(store, kWhen);
    test::writeWholeFile(store, "second refused");
    // The time is the same as in the first call, so the name for attempt 0 is taken and the
    // document has to go to attempt 1 without overwriting the first.
    const std::string second = setAsideRefusedDocument(store, kWhen);
    EXPECT_EQ(first, refusedDocumentPath(store, kWhen, 0));
    EXPECT_EQ(second, refusedDocumentPath(store, kWhen, 1));
    EXPECT_EQ(test::readWholeFile(first), "first refused");
    EXPECT_EQ(test::readWholeFile(second), "second refused");
    EXPECT_EQ(::access(store.c_str(), F_OK), -1) << "the store is free for a new calculator";
}

// Opening a FIFO for reading blocks until something opens it for writing. Nothing does here, so a
// version that copied the contents would hang instead of failing.
TEST(RefusedDocument, AFifoIsMovedAsideWithoutBeingRead) {
    ScratchFolder folder;
    const std::string store = folder.file("calculator.json");
    ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
    const std::string aside = setAsideRefusedDocument(store, kWhen);
    struct stat status {};
    // lstat looks at the moved entry itself, which must still be a FIFO and not a regular file
    // made in its place.
    ASSERT_EQ(::lstat(aside.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST(RefusedDocument, BytesFromElsewhereAreKeptInANewFile) {
    ScratchFolder folder;
    const std::string store = folder.file("calculator.json");
    // The bytes are passed in and no store file exists, so the dated file has to be written, not
    // moved.
    const std::string kept = keepRefusedDocument(store, "{\"from\":\"settings\"}", kWhen);
    EXPECT_EQ(kept, refusedDocumentPath(store, kWhen, 0));
    EXPECT_EQ(test::readWholeFile(kept), "{\"from\":\"settings\"}");
}

TEST(RefusedDocument, ThatCannotBeMovedIsReported) {
    ScratchFolder folder;
    // The file was never created, so the move fails and must throw instead of returning a name
    // under which nothing was kept.
    EXPECT_THROW(setAsideRefusedDocument(folder.file("none.json"), kWhen), DocumentFileError);
}

} // namespace
} // namespace vexor
