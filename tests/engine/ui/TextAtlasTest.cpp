// Labels on the shared atlas: they batch, each shows its own block, and the pages' space is
// reused and given back.
#include "engine/render/TextAtlas.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

#include <random>

namespace mirel {
namespace {

// A block of one shade: the colour bytes of a pixel all hold it and the alpha byte (i % 4 == 3) is
// 255, which sets it off from the transparent border on a page.
PixelBuffer Block(int w, int h, uint8_t shade) {
    PixelBuffer p = PixelBuffer::Filled(w, h, 0);
    for (size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = i % 4 == 3 ? 255 : shade;
    return p;
}

bool SameRegion(const PixelBuffer& a, const PixelBuffer& b, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        if (std::memcmp(a.at(x0, y), b.at(x0, y), static_cast<size_t>(w) * 4) != 0) return false;
    return true;
}

class TextAtlasRender : public testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the set-up would go on after a failed boot.
        if (HasFatalFailure()) return;
        // The driver was built on the old loop, so it goes first; resetting the loop here also
        // ends it before the next one opens, where the assignment alone would do so afterwards.
        driver.reset();
        loop.reset();
        loop = testing::HeadlessBoot::Open(error, testing::HeadlessBoot::kWidth, testing::HeadlessBoot::kHeight, true);
        ASSERT_TRUE(loop) << error;
        driver = std::make_unique<TestDriver>(*loop);
    }
    Text* Label(const std::string& s, float size, Vector2 pos) {
        GameObject* n = GameObject::Create("Label", Canvas());
        n->transform().setSizeDelta({500, 150});
        n->transform().setAnchoredPosition(pos);
        auto* t = n->AddComponent<Text>();
        t->setText(s);
        t->setFontSize(size);
        return t;
    }
    PixelBuffer Frame() {
        loop->Frame();
        PixelBuffer p;
        EXPECT_TRUE(loop->Capture(p));
        return p;
    }
    std::string error;
};

TEST_F(TextAtlasRender, LabelsOfAScreenDrawInOneBatchAndEachShowsItsOwnText) {
    // The 500 × 150 boxes touch at x = 0 but do not overlap, so the region compared for one label
    // holds nothing of another.
    const std::vector<std::pair<std::string, Vector2>> labels = {
        {"Next Reward", {-250, 600}}, {"Start", {250, 600}}, {"12 / 50", {-250, 0}}, {"欢迎", {250, 0}}, {"Ok", {0, -600}}};
    // Each label alone, then all together: every one must look the same as when it was alone.
    std::vector<PixelBuffer> alone;
    for (const auto& [s, pos] : labels) {
        Text* t = Label(s, 60 + 10.0f * static_cast<float>(alone.size()), pos);
        alone.push_back(Frame());
        GameObject::Destroy(t->gameObject());
        Frame();
    }
    for (size_t i = 0; i < labels.size(); ++i) Label(labels[i].first, 60 + 10.0f * static_cast<float>(i), labels[i].second);
    const PixelBuffer together = Frame();
    ASSERT_EQ(loop->drawList().commands().size(), 1u) << "the labels did not share one texture";
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i].first);
        // From the canvas, centred with y up, to pixels from the top left with y down: {-250, 600}
        // gives (290, 360), and its box starts at (40, 285).
        const int cx = 540 + static_cast<int>(labels[i].second.x), cy = 960 - static_cast<int>(labels[i].second.y);
        EXPECT_TRUE(SameRegion(alone[i], together, cx - 250, cy - 75, 500, 150));
    }
}

// A short label in a wide wrapping box keeps only the columns its line covers, placed where the
// line sits in the box for each alignment.
TEST(TextBlocks, AShortLabelInAWideBoxKeepsOnlyItsOwnColumns) {
    testing::HeadlessBoot::UseShippedContent();
    TextStyle style;
    style.fontSize = 40;
    style.wrapWidth = 800;
    TextBlock left;
    ASSERT_TRUE(TextRasterizer::Render("Ok", style, 1.0f, left));
    // The block keeps the wrap width for layout while its bitmap shrinks; pixelsX is where the
    // bitmap's first column lies in the box.
    EXPECT_FLOAT_EQ(left.width, 800);
    EXPECT_LT(left.pixels.width, 100);
    EXPECT_FLOAT_EQ(left.pixelsX, 0);
    for (HAlign align : {HAlign::Center, HAlign::Right}) {
        style.align = align;
        TextBlock b;
        ASSERT_TRUE(TextRasterizer::Render("Ok", style, 1.0f, b));
        ASSERT_EQ(b.pixels.width, left.pixels.width);
        EXPECT_EQ(b.pixels.rgba, left.pixels.rgba);
        // The centre offset is halved in whole pixels: a bitmap 55 wide would start at 745 / 2 =
        // 372, not 372.5.
        const float expected = align == HAlign::Center ? static_cast<float>((800 - b.pixels.width) / 2) : 800.0f - static_cast<float>(b.pixels.width);
        EXPECT_FLOAT_EQ(b.pixelsX, expected);
    }
}

TEST(TextAtlas, FreedSpaceIsReusedAndAnEmptyPageIsLetGo) {
    TextAtlas atlas;
    std::mt19937 rng(7);
    std::vector<std::shared_ptr<TextAtlas::Slot>> live;
    // A long play of labels changing: at most 40 alive at once, about half a page of blocks.
    for (int i = 0; i < 3000; ++i) {
        if (live.size() >= 40) live.erase(live.begin() + static_cast<std::ptrdiff_t>(rng() % live.size()));
        live.push_back(atlas.Place(Block(10 + static_cast<int>(rng() % 150), 10 + static_cast<int>(rng() % 45), 9)));
        ASSERT_LE(atlas.pageCount(), 2u) << "freed space was not reused, at block " << i;
    }
    for (const auto& s : live) EXPECT_EQ(s->texture()->name(), "text atlas");
    // The slots are what hold the space: once they are dropped, placing one block must leave a
    // single page, even if the play above had opened a second.
    live.clear();
    auto one = atlas.Place(Block(10, 10, 9));
    EXPECT_EQ(atlas.pageCount(), 1u);
}

TEST(TextAtlas, ABlockSitsInATransparentBorderWhateverWasThereBefore) {
    TextAtlas atlas;
    auto big = atlas.Place(Block(200, 60, 200));
    const IntRect where = big->rect();
    // Frees the area with its pixels of shade 200. The equal x and y below show that the small
    // block landed there, so the border check runs over used pixels.
    big.reset();
    auto small = atlas.Place(Block(50, 30, 77));
    const PixelBuffer& page = small->texture()->pixels();
    const IntRect r = small->rect();
    EXPECT_EQ(r.x, where.x);
    EXPECT_EQ(r.y, where.y);
    for (int y = r.y - 1; y <= r.y + r.h; ++y)
        for (int x = r.x - 1; x <= r.x + r.w; ++x) {
            const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            ASSERT_EQ(page.at(x, y)[3], inside ? 255 : 0) << x << "," << y;
            if (inside) {
                ASSERT_EQ(page.at(x, y)[0], 77);
            }
        }
    // Blocks placed side by side never overlap, borders included.
    auto next = atlas.Place(Block(50, 30, 5));
    const IntRect n = next->rect();
    // Two pixels of distance are one border pixel for each block. Being apart on one side is
    // enough, so the four cases are joined by or.
    EXPECT_TRUE(n.x >= r.x + r.w + 2 || n.y >= r.y + r.h + 2 || n.x + n.w + 2 <= r.x || n.y + n.h + 2 <= r.y);
}

TEST(TextAtlas, ABlockLargerThanAPageGetsItsOwnTexture) {
    TextAtlas atlas;
    // A block as wide as a page leaves no room for a border, so it gets a texture outside the
    // pages, filled from x = 0 to u = 1.
    auto wide = atlas.Place(Block(TextAtlas::kPageSize, 40, 1));
    EXPECT_EQ(wide->texture()->width(), TextAtlas::kPageSize);
    EXPECT_EQ(wide->rect().x, 0);
    EXPECT_EQ(atlas.pageCount(), 0u);
    EXPECT_FLOAT_EQ(wide->u1(), 1.0f);
}

TEST_F(TextAtlasRender, EditsFarApartUploadOnlyTheirOwnPixels) {
    auto t = Texture::Create(PixelBuffer::Filled(512, 512, 0), "page", true);
    t->Prepare(*loop->backend());
    const size_t before = t->uploadedPixels();
    t->MarkDirty({0, 0, 10, 10});
    t->MarkDirty({500, 500, 20, 20});  // reaches past the edge: 12 × 12 of it is on the texture
    t->MarkDirty({5, 5, 10, 10});      // overlaps the first: together one rectangle of 15 × 15
    t->Prepare(*loop->backend());
    // 225 + 144 = 369 pixels; one rectangle around all three edits would be the whole 512 × 512.
    EXPECT_EQ(t->uploadedPixels() - before, 15u * 15u + 12u * 12u);
}

}  // namespace
}  // namespace mirel
