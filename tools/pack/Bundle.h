#pragma once

#include "tools/pack/Pictures.h"
#include "tools/pack/Workshop.h"

namespace pack {

/// Source files by their path inside a bundle.
using Sources = std::map<Path, Path>;

/// The files of the folders; a later folder's file replaces an earlier one's of the same path.
Sources FindSources(const std::vector<Path>& folders);
/// The sources inside one folder of a bundle.
Sources Within(const Sources& sources, const Path& folder);
/// The SVG pictures of a bundle's art folder, on top of the inherited ones.
Files ReadArt(const Sources& sources, Files inherited = {});

/// Turns a tree of sources into finished files: the package, the downloads, or an archive among the downloads.
class Bundle {
public:
    static Files Build(const Sources& sources, const Files& inheritedArt = {});

private:
    struct Sheet {
        std::string source;
        std::vector<Frame> frames;
    };

    struct Recipe {
        std::string source;
        Json::Value value;
    };

    /// A font configuration that layouts write, and the layout that gave each label its font.
    struct FontConfiguration : Recipe {
        std::map<std::string, std::string> labelSources;
    };

    Bundle(const Sources& sources, const Files& inheritedArt);

    void AddLayout(const Path& file, const Json::Value& source);
    void AddSheet(const Path& file, const Json::Value& source);
    void AddTexture(const Path& file, const Json::Value& source);
    void AddParticles(const Path& file, const Json::Value& source);
    void AddFonts(const Path& file, const Json::Value& source);
    void AddSounds(const Path& file, const Json::Value& source);

    /// Adds a layout's label fonts to a configuration that other layouts may share; refuses a label that they font
    /// differently.
    void AddLabelFonts(FontConfiguration& configuration, const std::string& name, const Path& file,
                       const Json::Value& own);
    void AddFrames(const std::string& sheetName, const Path& file, const std::vector<Frame>& frames);
    void AddPictureJob(const Path& file, const Json::Value& source, const std::vector<std::string>& names);
    void AddPlainFile(const std::string& name, const Path& file);
    void AddFolder(const std::string& name);
    void RequireFonts(const std::string& source, const Json::Value& configuration);
    Files Finish();

    const Sources& sources;
    const Files art;
    Files files;
    Files madeVariants; // the other devices' files, used where no hand-made one exists
    std::vector<Job> jobs;
    std::map<std::string, Sheet> sheets;
    std::map<std::string, Recipe> fonts;
    std::map<std::string, Recipe> sounds;
    std::map<std::string, FontConfiguration> fontConfigurations;
    std::map<std::string, std::string> requiredFonts; // the source that names each
};

} // namespace pack
