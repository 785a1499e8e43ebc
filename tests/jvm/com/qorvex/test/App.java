package com.qorvex.test;

import com.qorvex.engine.Renderer;
import java.io.File;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.function.BooleanSupplier;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

/** The app around the library: its folders, its package, and the calls that it has received. */
public final class App {
    private static final int MAX_FRAMES = 2000;
    private static final List<String> calls = new ArrayList<>();
    private static final Path home = makeHome();

    public static Path packageFile() { return home.resolve("app.apk"); }
    public static Path privateFolder() { return home.resolve("private"); }
    public static Path externalFolder() { return home.resolve("external"); }

    public static synchronized void note(String method, Object... arguments) {
        calls.add(Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", method + "(", ")")));
    }

    static synchronized List<String> takeCalls() {
        List<String> taken = List.copyOf(calls);
        calls.clear();
        return taken;
    }

    /** What lies here takes the place of its namesake in the sample pack. */
    static Path extrasFolder() { return home.resolve("extras"); }

    static void addToPackage(String name, String text) throws IOException {
        Path file = extrasFolder().resolve(name);
        Files.createDirectories(file.getParent());
        Files.writeString(file, text);
    }

    /** Zips the sample pack and the extras into the app's package. */
    static void installPackage() throws IOException {
        Map<String, byte[]> entries = new TreeMap<>();
        for (Path folder : List.of(Path.of(System.getProperty("content")), extrasFolder())) {
            try (Stream<Path> files = Files.walk(folder)) {
                for (Path file : files.filter(Files::isRegularFile).toList()) {
                    entries.put("assets/" + folder.relativize(file), Files.readAllBytes(file));
                }
            }
        }
        writeZip(packageFile(), entries);
    }

    static String log() {
        try {
            return Files.readString(externalFolder().resolve("client.log"));
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    static void writeZip(Path path, Map<String, byte[]> entries) throws IOException {
        Files.createDirectories(path.getParent());
        try (ZipOutputStream zip = new ZipOutputStream(Files.newOutputStream(path))) {
            zip.setLevel(1);
            for (Map.Entry<String, byte[]> entry : entries.entrySet()) {
                zip.putNextEntry(new ZipEntry(entry.getKey()));
                zip.write(entry.getValue());
            }
        }
    }

    static void runFramesUntil(String what, BooleanSupplier done) {
        for (int frame = 0; !done.getAsBoolean(); ++frame) {
            check(frame < MAX_FRAMES, "waited in vain until " + what);
            Renderer.nativeFrame();
        }
    }

    static void check(boolean condition, String complaint) {
        if (!condition) throw new AssertionError(complaint);
    }

    private static Path makeHome() {
        try {
            Path folder = Files.createTempDirectory("qorvex-jvm-");
            Files.createDirectory(folder.resolve("private"));
            Runtime.getRuntime().addShutdownHook(new Thread(() -> delete(folder.toFile())));
            return folder;
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    private static void delete(File file) {
        File[] children = file.listFiles();
        if (children != null) Arrays.stream(children).forEach(App::delete);
        file.delete();
    }
}
