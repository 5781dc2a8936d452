/*
 * Reads the command line and then either builds the game's package or draws one preview picture.
 * Both paths start by finding the sources in the asset folders and reading the art from them. For
 * a package, the data, web and download folders are split off first, because each is turned into
 * something of its own, and the rest goes through the bundle. Faults travel as exceptions up to
 * main, which prints the message and returns 1.
 */
#include "tools/pack/Bundle.h"
#include "tools/pack/Preview.h"

#include <iostream>

namespace pack {
namespace {

constexpr const char* kUsage = "usage: sunnycove-pack --assets DIR... [--add FILE]... [--downloads DIR] --output ZIP\n"
                               "       sunnycove-pack [--assets DIR]... --preview SOURCE PNG";

struct Options {
    std::vector<Path> assets;
    std::vector<Path> extraFiles;
    // An empty path means that the option was not given. `output` is needed in both modes: the ZIP
    // of a package or the PNG of a preview.
    Path downloads, output, preview;
};

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t index = 0; index < arguments.size();) {
        // Takes the next argument and moves past it. An option whose value is missing runs off the
        // end and ends in the usage text.
        const auto next = [&] {
            return index < arguments.size() ? arguments[index++] : throw std::runtime_error(kUsage);
        };
        const std::string option = next();
        if (option == "--assets") {
            options.assets.push_back(next());
        } else if (option == "--add") {
            options.extraFiles.push_back(next());
        } else if (option == "--downloads") {
            options.downloads = next();
        } else if (option == "--output") {
            options.output = next();
        } else if (option == "--preview") {
            // Two values follow, in this order: the source, then the picture to write.
            options.preview = next();
            options.output = next();
        } else {
            throw std::runtime_error(kUsage);
        }
    }
    if (options.output.empty()) throw std::runtime_error(kUsage);
    if (options.assets.empty()) options.assets.push_back("assets");
    return options;
}

// Removes a folder's sources from the rest, and returns them.
Sources Take(Sources& sources, const Path& folder) {
    Sources taken = Within(sources, folder);
    // The taken paths are relative to the folder, so the folder goes back in front to find the
    // original key. The loop runs over the copy, which leaves it free to erase from `sources`.
    for (const auto& source : taken) sources.erase(folder / source.first);
    return taken;
}

std::string BundleGameData(const Sources& sheets) {
    Json::Value bundle;
    // Set up front, so that a bundle without sheets still has an empty "content" object.
    bundle["content"] = Json::objectValue;
    for (const auto& sheet : sheets) {
        // The key is the file's name without folder or extension: "reels.json" becomes "reels".
        // Sheets in different folders therefore need different names.
        bundle["content"][sheet.first.stem()] = At(sheet.second, [&] { return ParseJson(ReadFile(sheet.second)); });
    }
    return JsonText(bundle);
}

Files ReadAll(const Sources& sources) {
    Files files;
    for (const auto& [path, file] : sources) files[path] = ReadFile(file);
    return files;
}

void WriteDownloads(const Path& folder, const Files& downloads) {
    std::filesystem::create_directories(folder);
    // The folder mirrors `downloads` exactly: a file in it that is not among them is deleted,
    // whoever put it there.
    for (const Path& file : FilesUnder(folder)) {
        if (!downloads.contains(file.lexically_relative(folder))) std::filesystem::remove(file);
    }
    for (const auto& [name, contents] : downloads) {
        const Path file = folder / name;
        // A file with the same contents is left alone, so its modification time changes only when
        // the contents do.
        if (!std::filesystem::exists(file) || ReadFile(file) != contents) WriteFile(file, contents);
    }
}

// The connector pages sign their messages with the app's salt, which only the settings hold.
Files ConnectorPages(const Sources& web, const Sources& sources) {
    // BuildPackage has already taken "data", "web" and "downloads" out of `sources`, so the
    // settings and the machines' art are looked up among what is left.
    const auto settings = sources.find("settings.json");
    const Json::Value values = settings == sources.end() ? Json::Value() : ParseJson(ReadFile(settings->second));
    // The mall's page signs its coin orders with the key that the player service checks them with.
    const std::pair<std::string_view, std::string> marks[] = {
        {"{{webMessageSalt}}", values["webMessageSalt"].asString()},
        {"{{orderSigningKey}}", values["socialAppSecret"].asString()},
    };
    Files pages = ReadAll(web);
    for (auto& [name, text] : pages) {
        for (const auto& [mark, value] : marks) {
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
                text.replace(at, mark.size(), value);
            }
        }
    }
    // The lounge shows each machine's own picture on its tile, whether or not the machine has been downloaded.
    for (const auto& [path, file] : Within(sources, "art/machines"))
        pages["machines/" + path.string()] = ReadFile(file);
    return pages;
}

void BuildPackage(const Options& options, Sources sources, const Files& art) {
    // Taken out before the bundle is built, so that these folders do not end up in the package as
    // they are. `sources` is this function's own copy, and the caller's stays whole.
    const Sources data = Take(sources, "data"), web = Take(sources, "web"), downloads = Take(sources, "downloads");
    Files package = Bundle::Build(sources);
    package["game_data_bundle.json"] = BundleGameData(Within(data, "sheets"));
    package["TWHTML.zip"] = Zip(ConnectorPages(web, sources));
    for (const auto& [name, svg] : art) package["art/" + name + ".svg"] = svg;
    // Added last and under the bare file name, so an extra file replaces a package file of the
    // same name at the top level.
    for (const Path& file : options.extraFiles) package[file.filename()] = ReadFile(file);

    if (!options.downloads.empty()) WriteDownloads(options.downloads, Bundle::Build(downloads, art));
    WriteFile(options.output, Zip(package, "assets/"));
}

void Run(const Options& options) {
    const Sources sources = FindSources(options.assets);
    const Files art = ReadArt(sources);
    // A preview source takes precedence: the extra files and the download folder are then ignored.
    if (options.preview.empty()) return BuildPackage(options, sources, art);
    WriteFile(options.output, At(options.preview, [&] { return Preview(ParseJson(ReadFile(options.preview)), art); }));
}

} // namespace
} // namespace pack

int main(int count, char** arguments) {
    try {
        // Skips the program's own name.
        pack::Run(pack::ParseOptions({arguments + 1, arguments + count}));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
