/*
 * Collects a tree of JSON recipes, pictures and plain files, and makes the finished files of one
 * bundle from it. Build hands each source to a reader chosen by its top folder; the readers write
 * what is ready into files, queue picture jobs, and gather sheets, fonts and sounds in maps,
 * because several sources may add to the same one. Folders without a reader become bundles of
 * their own through a nested Build that inherits the art. Finish has to come last: it settles
 * which fonts are needed, turns the maps into jobs, runs them and merges the results.
 */
#include "tools/pack/Bundle.h"

#include "tools/pack/Fonts.h"
#include "tools/pack/Layout.h"
#include "tools/pack/Particles.h"
#include "tools/pack/Sounds.h"

#include <set>

namespace pack {
namespace {

const std::string kLayoutInfix = "_layout_";

// Pads the index to two digits: Shop with 3 gives "Shop_03", and with 12 "Shop_12".
std::string SheetName(const std::string& screenName, int index) {
    return screenName + (index < 10 ? "_0" : "_") + std::to_string(index);
}

// Stands for a frame's whole look: AddFrames takes two frames with equal text for the same
// picture, and the jobs carry this text as their recipe. A property that changes the drawing has
// to show up here.
std::string Describe(const Frame& frame) {
    return frame.path + " " + std::to_string(frame.size.w) + "x" + std::to_string(frame.size.h) +
           JsonText(frame.picture);
}

} // namespace

Sources FindSources(const std::vector<Path>& folders) {
    Sources sources;
    for (const Path& folder : folders) {
        for (const Path& file : FilesUnder(folder)) sources[file.lexically_relative(folder)] = file;
    }
    return sources;
}

Sources Within(const Sources& sources, const Path& folder) {
    Sources inside;
    for (const auto& [path, file] : sources) {
        // The slash keeps the folder "art" from also taking in "artwork/star.svg".
        if (path.string().starts_with(folder.string() + "/")) inside[path.lexically_relative(folder)] = file;
    }
    return inside;
}

Files ReadArt(const Sources& sources, Files inherited) {
    // Pictures go by their bare name, so subfolders share one set of names: of art/a/star.svg and
    // art/b/star.svg the later path wins, and either replaces an inherited "star".
    for (const auto& [path, file] : Within(sources, "art")) inherited[path.stem()] = ReadFile(file);
    return inherited;
}

// The sources are only referred to, so the caller's map must outlive the bundle; the art is a copy
// of its own.
Bundle::Bundle(const Sources& sources, const Files& inheritedArt)
    : sources(sources), art(ReadArt(sources, inheritedArt)) {}

Files Bundle::Build(const Sources& sources, const Files& inheritedArt) {
    static const std::map<std::string, void (Bundle::*)(const Path&, const Json::Value&)> kReaders = {
        {"layouts", &Bundle::AddLayout},      {"sheets", &Bundle::AddSheet}, {"textures", &Bundle::AddTexture},
        {"particles", &Bundle::AddParticles}, {"fonts", &Bundle::AddFonts},  {"sounds", &Bundle::AddSounds},
    };
    Bundle bundle(sources, inheritedArt);
    std::set<std::string> otherFolders;
    for (const auto& source : sources) {
        const Path &path = source.first, &file = source.second;
        // The first part of the path, so "layouts/shop/Main.json" goes to the layout reader
        // however deep it lies; a file at the top gives an empty name.
        const std::string folder = path.has_parent_path() ? path.begin()->string() : "";
        At(file, [&] {
            if (const auto reader = kReaders.find(folder); reader != kReaders.end()) {
                (bundle.*reader->second)(file, ParseJson(ReadFile(file)));
            } else if (folder.empty() || folder == "files") {
                // Drops the folders: "files/a/b.json" ends up as "b.json" at the top of the
                // bundle, where a second "b.json" is refused.
                bundle.AddPlainFile(path.filename(), file);
            } else if (folder != "art") {
                // The set makes each such folder one nested build, however many files it holds.
                // Art needs nothing here, as the constructor has read it.
                otherFolders.insert(folder);
            }
        });
    }
    for (const std::string& folder : otherFolders) bundle.AddFolder(folder);
    return bundle.Finish();
}

void Bundle::AddLayout(const Path& file, const Json::Value& source) {
    const Layout layout(source, art);
    const std::string name = file.stem();
    const size_t infix = name.find(kLayoutInfix);
    const std::string screenName = source.get("screenName", name.substr(0, infix)).asString();

    // "Shop" gives the screen Shop and the file "Shop_layout_iPhone5.json"; "Shop_layout_widget"
    // gives the same screen but keeps its name. Without the infix, substr up to npos is the whole
    // name.
    const std::string fileName = infix == std::string::npos ? name + kLayoutInfix + "iPhone5.json" : name + ".json";
    if (!files.emplace(fileName, layout.FileFor(Layout::Device::kPhone, screenName)).second) {
        throw std::runtime_error("another source also makes " + fileName);
    }
    // Only the iPhone5 file brings variants for other devices. They wait in madeVariants, since
    // the source for a hand-made one may be read later and has to win.
    if (fileName.ends_with(kLayoutInfix + "iPhone5.json")) {
        for (const Layout::Device device : layout.MadeDevices()) {
            madeVariants[name.substr(0, infix) + kLayoutInfix + Layout::DeviceWord(device) + ".json"] =
                layout.FileFor(device, screenName);
        }
    }

    // Adding no frames still creates the sheet, so "sheets": 2 makes both Shop_00 and Shop_01,
    // though the layout's own pictures all go into the first.
    for (int index = 0; index < source.get("sheets", 1).asInt(); ++index)
        AddFrames(SheetName(screenName, index), file, {});
    for (const Layout::Entry& entry : layout.Entries()) AddFrames(SheetName(screenName, 0), file, entry.frames);

    // A layout that several rooms share may add its labels to the font configuration of each.
    Json::Value names(Json::arrayValue);
    // The key may hold a list or a single name; when it is missing, names stays empty and the
    // fonts go nowhere.
    if (source["fontConfig"].isArray()) names = source["fontConfig"];
    if (source["fontConfig"].isString()) names.append(source["fontConfig"]);
    Json::Value own;
    layout.AddFontsTo(own);
    for (const Json::Value& name : names)
        AddLabelFonts(fontConfigurations[name.asString()], name.asString(), file, own);
}

void Bundle::AddLabelFonts(FontConfiguration& configuration, const std::string& name, const Path& file,
                           const Json::Value& own) {
    if (configuration.value.isNull()) configuration.value = ParseJson(R"({"labels": {}, "fonts": []})");
    configuration.source = file;
    // The code looks a label's font up by the label's name alone, so one label has one font, whichever layout it is
    // built from: a second layout that wants another would silently get the first one's.
    Json::Value& fonts = configuration.value["fonts"];
    for (const Json::Value& font : own["fonts"]) {
        const std::string label = font["id"].asString();
        if (const auto known = configuration.labelSources.find(label); known != configuration.labelSources.end()) {
            const auto same = std::find_if(fonts.begin(), fonts.end(),
                                           [&](const Json::Value& other) { return other["id"].asString() == label; });
            if (same == fonts.end() || *same != font) {
                throw std::runtime_error("the label \"" + label + "\" of " + name + " has one font in " +
                                         known->second + " and another in " + file.string());
            }
            // Only the fonts are compared; the label's entry under "labels" stays as the first
            // layout wrote it.
            continue;
        }
        configuration.labelSources[label] = file;
        configuration.value["labels"][label] = own["labels"][label];
        fonts.append(font);
    }
}

void Bundle::AddSheet(const Path& file, const Json::Value& source) {
    // Registers the sheet even when it lists no objects.
    AddFrames(file.stem(), file, {});
    for (const Json::Value& entry : source["objects"]) {
        At(JsonText(entry["name"]), [&] {
            CheckKeys(entry, {"name", "size"});
            AddFrames(file.stem(), file, FramesOf(entry, entry["name"].asString(), SizeOf(entry), art));
        });
    }
}

void Bundle::AddTexture(const Path& file, const Json::Value& source) {
    CheckKeys(source, {"size", "format"});
    const std::string format = source.get("format", "png").asString();
    if (format != "png" && format != "jpg") throw std::runtime_error("unknown format \"" + format + "\"");
    // Both names get the same bytes: "sky" gives "sky-hd.png" and "sky.png" from one drawing.
    AddPictureJob(file, source, {file.stem().string() + "-hd." + format, file.stem().string() + "." + format});
}

void Bundle::AddParticles(const Path& file, const Json::Value& source) {
    CheckKeys(source, {"size", "emitter"});
    const std::string texture = file.stem().string() + "Particle.png";
    AddPictureJob(file, source, {texture});
    files[file.stem().string() + ".plist"] = MakeEmitter(source["emitter"], texture);
}

void Bundle::AddFonts(const Path& file, const Json::Value& source) {
    // A later file's recipe for the same name replaces the earlier one without an error, unlike
    // two sources that make the same file.
    for (const std::string& name : source.getMemberNames()) fonts[name] = {file, source[name]};
}

void Bundle::AddSounds(const Path& file, const Json::Value& source) {
    for (const std::string& name : source.getMemberNames()) sounds[name] = {file, source[name]};
}

// Merges frames into a sheet that several sources may share. A frame without a picture is a
// placeholder: the first one with a picture takes over its place in the order, and a later
// placeholder changes nothing. Repeating the same picture is fine, but two different ones under
// one path throw.
void Bundle::AddFrames(const std::string& sheetName, const Path& file, const std::vector<Frame>& frames) {
    Sheet& sheet = sheets[sheetName];
    if (sheet.source.find(file) == std::string::npos)
        sheet.source += (sheet.source.empty() ? "" : ", ") + file.string();
    for (const Frame& frame : frames) {
        const auto namesake = std::find_if(sheet.frames.begin(), sheet.frames.end(),
                                           [&](const Frame& other) { return other.path == frame.path; });
        if (namesake == sheet.frames.end()) {
            sheet.frames.push_back(frame);
        } else if (namesake->picture.isNull()) {
            if (!frame.picture.isNull()) *namesake = frame;
        } else if (!frame.picture.isNull() && Describe(*namesake) != Describe(frame)) {
            throw std::runtime_error("\"" + frame.path + "\" names two different pictures of the sheet " + sheetName);
        }
    }
}

void Bundle::AddPictureJob(const Path& file, const Json::Value& source, const std::vector<std::string>& names) {
    const Frame frame = FramesOf(source, names.front(), SizeOf(source), art).at(0);
    const bool jpeg = names.front().ends_with(".jpg");
    // The job runs only in Finish, when these locals are gone, so it captures copies. The picture
    // is drawn once for all names, and the first name's ending decides the format.
    jobs.push_back({file, "picture " + Describe(frame), [frame, names, jpeg] {
                        const Image image = Render(frame);
                        const std::string bytes = jpeg ? image.Jpeg() : image.Png();
                        Files copies;
                        for (const std::string& name : names) copies[name] = bytes;
                        return copies;
                    }});
}

void Bundle::AddPlainFile(const std::string& name, const Path& file) {
    const auto [added, isNew] = files.emplace(name, ReadFile(file));
    if (!isNew) throw std::runtime_error("another source also makes " + name);
    // A hand-written font configuration asks for fonts just as a layout's does. Every plain .json
    // file is parsed for this, so a malformed one stops the build.
    if (file.extension() == ".json") RequireFonts(file, ParseJson(added->second));
}

void Bundle::AddFolder(const std::string& name) {
    // The temporary map of sources lives until this statement ends, which is as long as the nested
    // bundle needs it.
    const Files contents = Build(Within(sources, name), art);
    if (name.ends_with(".zip")) {
        files[name] = Zip(contents);
        return;
    }
    for (const auto& [path, bytes] : contents) files[name + "/" + path] = bytes;
}

void Bundle::RequireFonts(const std::string& source, const Json::Value& configuration) {
    // Other JSON files pass through here too; only an object with "labels" counts as a font
    // configuration.
    if (!configuration.isObject() || !configuration.isMember("labels")) return;
    for (const Json::Value& font : configuration["fonts"]) requiredFonts[font["fontName"].asString()] = source;
}

Files Bundle::Finish() {
    for (const auto& [name, configuration] : fontConfigurations) {
        // This has to run before the loop over requiredFonts, which would otherwise miss the fonts
        // that layouts ask for.
        RequireFonts(configuration.source, configuration.value);
        if (!files.emplace(name, JsonText(configuration.value)).second) {
            throw std::runtime_error(configuration.source + ": another source also makes " + name);
        }
    }
    for (const auto& [name, source] : requiredFonts) {
        // A TrueType recipe is named without its ending, so the recipe "Title" satisfies a request
        // for "Title.ttf".
        if (fonts.contains(name) || (name.ends_with(".ttf") && fonts.contains(Path(name).stem()))) continue;
        // A name such as "Gold_26" describes itself, as style gold at 26 pixels, and needs no
        // recipe in the sources; for other names the value is null and the build stops.
        fonts[name] = {source, ThemeFontRecipe(name)};
        if (fonts[name].value.isNull()) throw std::runtime_error(source + ": nobody makes the font \"" + name + "\"");
    }

    for (const auto& sheet : sheets) {
        std::string recipe = "sheet " + sheet.first;
        for (const Frame& frame : sheet.second.frames) recipe += "\n" + Describe(frame);
        // Refers to the map's element instead of copying it, so sheets, like fonts and sounds
        // below, must not change from here until the jobs have run.
        jobs.push_back({sheet.second.source, recipe, [&] { return MakeSheet(sheet.first, sheet.second.frames); }});
    }
    for (const auto& font : fonts) {
        jobs.push_back({font.second.source + ": " + font.first, "font " + font.first + JsonText(font.second.value),
                        [&] { return MakeFont(font.first, font.second.value); }});
    }
    for (const auto& sound : sounds) {
        jobs.push_back(
            {sound.second.source + ": " + sound.first, "sound " + sound.first + JsonText(sound.second.value), [&] {
                 return Files{{sound.first, MakeSound(sound.second.value)}};
             }});
    }
    // merge adds only names that are still free, so a file made earlier beats a job's result, and
    // the variants, coming last, fill just the gaps.
    files.merge(RunJobs(jobs));
    files.merge(madeVariants);
    // Empties the bundle, which is of no use after this; a member would be copied without the
    // move.
    return std::move(files);
}

} // namespace pack
