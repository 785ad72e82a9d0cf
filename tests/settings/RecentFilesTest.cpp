#include <gtest/gtest.h>

#include "app/settings/RecentFiles.h"

namespace {

TRecentFiles Four() { return {{"1", "/d"}, {"2", "/c"}, {"3", "/b"}, {"4", "/a"}}; }

TEST(RecentFiles, RememberMovesToTheFrontAndRenumbers) {
    struct Case {
        TRecentFiles Before;
        QString File;
        TRecentFiles After;
    };
    const Case cases[] = {
        {{}, "/a", {{"1", "/a"}}},
        {{{"1", "/a"}}, "/b", {{"1", "/b"}, {"2", "/a"}}},
        // A fifth file pushes out the oldest.
        {Four(), "/e", {{"1", "/e"}, {"2", "/d"}, {"3", "/c"}, {"4", "/b"}}},
        // The third entry again: to the front, the others renumbered.
        {Four(), "/b", {{"1", "/b"}, {"2", "/d"}, {"3", "/c"}, {"4", "/a"}}},
        {Four(), "/d", Four()},
        // The path must match exactly.
        {{{"1", "/a"}}, "/A", {{"1", "/A"}, {"2", "/a"}}},
    };
    for (const Case& c : cases) {
        TRecentFiles list = c.Before;
        RememberRefFile(list, c.File);
        EXPECT_EQ(list, c.After) << c.File.toStdString();
    }
}

TEST(RecentFiles, MenuListsExistingFilesOnly) {
    const TRecentFiles list{{"1", "/t/new.tur"}, {"2", "/t/deleted.tur"}, {"3", "/t/old.tur"}};
    const TRecentFileMenu menu =
        BuildRecentFileMenu(list, [](const QString& path) { return !path.contains("deleted"); });
    ASSERT_EQ(menu.Items.size(), 2u);
    EXPECT_EQ(menu.Items[0].Caption, "1 /t/new.tur");
    EXPECT_EQ(menu.Items[0].Name, "slRefFile_1");
    EXPECT_EQ(menu.Items[1].Caption, "3 /t/old.tur");
    EXPECT_EQ(menu.Items[1].Path, "/t/old.tur");
    EXPECT_TRUE(menu.Divider);
    // The deleted file keeps its place in the list itself.
    EXPECT_EQ(list.size(), 3u);

    const TRecentFileMenu empty = BuildRecentFileMenu({});
    EXPECT_TRUE(empty.Items.empty());
    EXPECT_FALSE(empty.Divider);
    // The default test looks at the disk.
    EXPECT_TRUE(BuildRecentFileMenu({{"1", "/no/such/file.tur"}}).Items.empty());
}

}  // namespace
