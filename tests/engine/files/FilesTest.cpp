/*
 * Reads files from the package and from disk, and feeds damaged assets to the loaders built on
 * top. A ScratchPackage supplies a test's files and becomes the package that reads go to while it
 * is in scope. Refusals are checked through one helper that swaps the global log sink, runs the
 * load, and wants a false result with a single line logged.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"
#include "engine/files/EngineSaxParser.h"
#include "engine/graphics/EngineTextureCache.h"
#include "engine/particles/EngineParticleSystem.h"
#include "engine/text/EngineBitmapLabel.h"
#include "engine/text/EngineTrueTypeLabel.h"
#include "tests/support/ScratchPackage.h"

#include <gtest/gtest.h>

namespace {

namespace files = engine::files;

void ExpectRefusalWithOneLogLine(const std::string& what, const std::function<bool()>& load) {
    int lines = 0;
    const engine::LogSink usual = engine::SetLogSink([&](const std::string&) { ++lines; });
    const bool loaded = load();
    // Put back before the expectations, since the counting sink refers to the local `lines`.
    engine::SetLogSink(usual);
    EXPECT_FALSE(loaded) << what;
    EXPECT_EQ(lines, 1) << what;
}

// The suffix picks the loader, and a null pointer from one counts as a refusal; a name with no
// listed suffix goes to the texture cache.
bool LoadByKind(const std::string& name) {
    if (name.ends_with(".fnt")) return EngineBitmapLabel::Create("A", name);
    if (name.ends_with(".ttf")) return EngineTrueTypeLabel::Create("A", name, 12);
    if (name.ends_with(".plist")) return EngineParticleSystem::Create(name);
    if (name.ends_with(".xml")) return EngineSaxParser().Parse(name);
    return EngineTextureCache::Shared().Load(name);
}

std::string JpegCutShort() {
    const test::TemporaryDirectory folder;
    EngineImage::Transparent(256, 256).Save(folder.Path() / "whole.jpg", EngineImageFormat::kJpeg);
    const std::string whole = test::ReadFile(folder.Path() / "whole.jpg");
    return whole.substr(0, whole.size() - 100);
}

TEST(Files, ReadsFromThePackageAndFromDisk) {
    // The length is given because the zero byte in the middle would otherwise end the string after
    // "a".
    const std::string binary("a\0b", 3);
    const test::ScratchPackage package({{"data/a.bin", binary}, {"empty", ""}});
    EXPECT_EQ(files::Read("data/a.bin"), binary);
    EXPECT_EQ(files::Read(files::FullPath("data/a.bin")), binary);
    EXPECT_EQ(files::Read("empty"), "");
    EXPECT_FALSE(files::Read("a.bin"));

    const std::string path = files::GetWritableFolder() + "saved";
    EXPECT_FALSE(files::Exists(path));
    test::WriteFile(path, binary);
    EXPECT_EQ(files::Read(files::FullPath(path)), binary);
    EXPECT_FALSE(files::Read(files::GetWritableFolder()));
}

TEST(Files, ADamagedPackageIsRefused) {
    const test::ScratchPackage package({{"a.txt", "some plain words"}, {"b.txt", "more"}});
    std::string zip = test::ReadFile(package.ZipPath());
    // Changes one byte of a.txt's contents under the checksum the zip keeps for it, so the package
    // still opens and b.txt still reads. Finding the word relies on the text being stored
    // uncompressed.
    zip[zip.find("plain")] = 'P';
    test::WriteFile(package.ZipPath(), zip);
    ASSERT_TRUE(files::SetPackagePath(package.ZipPath()));
    ExpectRefusalWithOneLogLine("a changed byte", [] { return files::Read("a.txt").has_value(); });
    EXPECT_EQ(files::Read("b.txt"), "more");

    // A zip's directory lies at its end, so half the file has none. After the refusal the earlier
    // package is not in use either, as the missing b.txt shows.
    test::WriteFile(package.ZipPath(), zip.substr(0, zip.size() / 2));
    ExpectRefusalWithOneLogLine("half a package", [&] { return files::SetPackagePath(package.ZipPath()); });
    EXPECT_FALSE(files::Exists("b.txt"));
}

TEST(Files, DamagedOrMissingAssetsAreRefused) {
    const std::string fontHead = "common lineHeight=10\npage id=0 file=\"gone.png\"\n";
    const std::map<std::string, std::string> damaged = {
        {"empty.png", ""},
        {"cut.png", test::SolidPng(64, 64).substr(0, 70)},
        {"huge.png", test::SolidPng(EngineImage::kMaxSide + 1, 1)},
        {"noise.jpg", "\xFF\xD8 noise"},
        {"cut.jpg", JpegCutShort()},
        {"noise.fnt", "char id=\npage id=0 file=\""},
        {"no_picture.fnt", fontHead + "char id=65 page=0"},
        {"no_page.fnt", fontHead + "char id=65 page=-1"},
        {"noise.ttf", "noise"},
        {"open.xml", "<a><b></a>"},
        {"open.plist", "<plist><dict>"},
        {"swarm.plist",
         "<dict><key>maxParticles</key><real>1e12</real><key>particleLifespan</key><real>1</real></dict>"},
    };
    const test::ScratchPackage package(damaged);
    for (const auto& file : damaged) {
        // The prefix keeps the suffix, so the absent file goes to the same loader as the damaged
        // one.
        for (const std::string& name : {file.first, "missing_" + file.first}) {
            ExpectRefusalWithOneLogLine(name, [&] { return LoadByKind(name); });
        }
    }
}

TEST(EngineSaxParser, DeliversElementsAttributesAndText) {
    struct Transcript : EngineSaxDelegate {
        void StartElement(const char* name, const char** attributes) override {
            text += std::string("(") + name;
            // Names and values alternate in one array that a null ends.
            for (; *attributes; ++attributes) text += std::string(" ") + *attributes;
        }
        void EndElement(const char*) override { text += ")"; }
        void Text(std::string_view run) override { text += run; }

        std::string text;
    } transcript;
    const test::ScratchPackage package({{"a.xml", R"(<a x="1" y="é">:&amp;<b/></a>)"}, {"b.xml", ""}});
    EngineSaxParser parser;
    parser.Init("UTF-8");
    parser.SetDelegate(&transcript);
    EXPECT_TRUE(parser.Parse("a.xml"));
    EXPECT_EQ(transcript.text, "(a x 1 y é:&(b))");
}

} // namespace
