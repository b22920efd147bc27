// Prints "x y" where a picture appears unchanged in a screenshot, both binary PPM files (P6), or
// nothing when it does not appear: finds a window that the compositor placed where it chose.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* row(int y) const { return rgb.data() + std::size_t(y) * width * 3; }
};

bool read(const char* path, Image& image) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> image.width >> image.height >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255 || image.width <= 0 || image.height <= 0)
        return false;
    image.rgb.resize(std::size_t(image.width) * image.height * 3);
    return bool(in.read(reinterpret_cast<char*>(image.rgb.data()), image.rgb.size()));
}

bool matches(const Image& screen, const Image& picture, int x, int y) {
    for (int row = 0; row < picture.height; ++row)
        if (!std::equal(picture.row(row), picture.row(row) + picture.width * 3,
                        screen.row(y + row) + x * 3))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Image screen, picture;
    if (argc != 3 || !read(argv[1], screen) || !read(argv[2], picture))
        return 2;
    for (int y = 0; y + picture.height <= screen.height; ++y)
        for (int x = 0; x + picture.width <= screen.width; ++x)
            if (matches(screen, picture, x, y)) {
                std::printf("%d %d\n", x, y);
                return 0;
            }
    return 1;
}
