package com.velisto.vlsjavalib;

/** The app's side of VLSFileSaver as the core calls it: every method does nothing and gives its type's default. */
final class VLSFileSaver {
    private VLSFileSaver() {}

    static void AppendFileContentToDocuments(String name, String content) {}
    static void CopyFromAssets(String name) {}
    static void CopyFromAssets(String name, String relativePath) {}
    static void CreateFolderInPath(String fullPath) {}
    static void ExtractFiles(String archivePath, String folderPath) {}
    static boolean MoveFileInDocumentFrom(String from, String to) { return false; }
    static void RemoveFileInDocuments(String name) {}
    static void SaveFileContentFromURL(String url, String name) {}
    static void SaveFileContentToDocuments(String name, String content) {}
    static boolean SaveFileToDocumentsFromDownloads(String name) { return false; }
    static String getFileContents(String name) { return null; }
    static String getFilePathInDocuments(String name) { return null; }
    static String getUserAgent() { return null; }
    static void testFunction() {}
}
