#include "engine/java/JavaBridge.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "tests/support/Paths.h"

#include <cstdlib>

namespace {

/// Extraction asks Java for one thing only.
class FolderMaker : public engine::java::Bridge {
public:
    FolderMaker() { engine::java::SetBridge(this); }
    ~FolderMaker() override { engine::java::SetBridge(nullptr); }

    bool HasMethod(const engine::java::Method&) override { return true; }
    std::optional<engine::java::Value> CallStatic(const engine::java::Method&,
                                                  const std::vector<engine::java::Value>& arguments) override {
        std::error_code ignored;
        // The error code overload keeps a folder that cannot be made from throwing.
        std::filesystem::create_directories(std::get<std::string>(arguments.at(0)), ignored);
        return engine::java::Value();
    }
};

} // namespace

// Nothing may appear beside the archive and the destination.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Files = velisto::VLSFileSaverAdapter;
    // Declared before the folder, so the bridge is removed last.
    const FolderMaker java;
    const test::TemporaryDirectory folder;
    test::WriteFile(folder.Path() / "in.zip", std::string(data, data + size));
    Files::ExtractFilesIn(folder.Path() / "in.zip", folder.Path() / "out");
    // The two are in.zip and out, so out must exist even when the input is no archive.
    if (Files::GetAllFileNamesInPath(folder.Path()).size() != 2) std::abort();
    return 0;
}
