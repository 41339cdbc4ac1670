// Synthetic photographs and pictures with smooth colour: portraits, a flower field, a city
// at night, flowers, the sample pages that show them, the logo and the hue circle.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace qvres {

namespace {

const double kPi = 3.14159265358979323846;

Rgb Skin(double shade)
{
    return Mix(MakeRgb(120, 70, 50), MakeRgb(246, 206, 178), shade);
}

// A head and shoulders at (cx, cy) with head radius r; long hair or short.
void Portrait(Canvas &c, double cx, double cy, double r, Rgb hair, Rgb cloth, bool longHair, int seed)
{
    Shape back = longHair ? Ellipse(cx, cy + r * 0.5, r * 1.25, r * 1.7) : Ellipse(cx, cy - r * 0.1, r * 0.92, r * 1.02);
    c.Paint(back, [=](double x, double y) { return Scale(hair, 0.6 + 0.5 * Noise(x * 0.7, y * 0.15, seed)); });
    c.Paint(Ellipse(cx, cy + r * 2.9, r * 2.1, r * 1.6), [=](double x, double y) {
        return Scale(cloth, 1.1 - 0.4 * (y - cy - r * 1.3) / (r * 3));
    });
    c.Paint(Box(cx - r * 0.35, cy + r * 0.6, cx + r * 0.35, cy + r * 1.5),
            [=](double x, double y) { return Skin(0.7); });
    c.Paint(Ellipse(cx, cy, r * 0.82, r), [=](double x, double y) {
        double d = std::hypot((x - cx + r * 0.3) / r, (y - cy + r * 0.3) / r);
        return Skin(std::max(0.0, 1.0 - 0.45 * d));
    });
    // Hair over the crown, its line curving down toward the temples.
    Shape fringe = Intersect(Minus(Ellipse(cx, cy - r * 0.12, r * 0.9, r * 0.98), Ellipse(cx, cy + r * 0.3, r * 0.84, r * 0.98)),
                             Box(cx - r, cy - r * 1.2, cx + r, cy + r * 0.1));
    c.Paint(fringe, [=](double x, double y) {
        double strand = Noise(x * 1.3, y * 0.25, seed + 1);
        return Scale(hair, 0.7 + 0.5 * strand - 0.25 * (y - cy + r) / r);
    });
    for (int s = -1; s <= 1; s += 2) {
        c.Fill(Ellipse(cx + s * r * 0.33, cy + r * 0.05, r * 0.15, r * 0.09), kWhite);
        c.Fill(Circle(cx + s * r * 0.33, cy + r * 0.05, r * 0.075), MakeRgb(60, 40, 30));
        c.Fill(Ellipse(cx + s * r * 0.45, cy + r * 0.45, r * 0.16, r * 0.1), MakeRgb(232, 150, 140));
    }
    c.Fill(Segment({cx - r * 0.05, cy + r * 0.2}, {cx + r * 0.04, cy + r * 0.42}, r * 0.07), Skin(0.45));
    c.Fill(Intersect(Ring(cx, cy + r * 0.3, r * 0.32, r * 0.4), Box(cx - r, cy + r * 0.5, cx + r, cy + r)),
           MakeRgb(170, 60, 60));
}

// A flower: petals round a centre.
void Flower(Canvas &c, double cx, double cy, double r, Rgb petal, Rgb centre, int petals, double turn)
{
    for (int i = 0; i < petals; ++i) {
        double a = turn + 2 * kPi * i / petals;
        double px = cx + std::cos(a) * r * 0.6, py = cy + std::sin(a) * r * 0.6;
        c.Paint(Ellipse(px, py, r * 0.45, r * 0.45), [=](double x, double y) {
            double d = std::hypot(x - cx, y - cy) / r;
            return Mix(Scale(petal, 0.7), Mix(petal, kWhite, 0.2), d);
        });
    }
    c.Fill(Circle(cx, cy, r * 0.3), centre);
}

void Greenery(Canvas &c, int seed)
{
    c.Paint(Box(0, 0, c.w(), c.h()), [seed](double x, double y) {
        double n = Noise(x * 0.12, y * 0.12, seed) * 0.6 + Noise(x * 0.4, y * 0.4, seed + 7) * 0.4;
        return Mix(MakeRgb(20, 70, 25), MakeRgb(110, 170, 70), n);
    });
}

void FlowerField(Canvas &c)
{
    double w = c.w(), h = c.h(), horizon = h * 0.42;
    c.Paint(Box(0, 0, w, horizon + 1), [=](double x, double y) {
        Rgb sky = Mix(MakeRgb(30, 90, 200), MakeRgb(150, 200, 245), y / horizon);
        double cloud = Noise(x * 0.06, y * 0.12, 3) * Noise(x * 0.13, y * 0.2, 4);
        return Mix(sky, kWhite, std::max(0.0, cloud * 2.4 - 0.55));
    });
    c.Paint(Box(0, horizon, w, h), [=](double x, double y) {
        double t = (y - horizon) / (h - horizon);
        return Mix(MakeRgb(70, 130, 50), MakeRgb(40, 100, 30), t * Noise(x * 0.2, y * 0.2, 5));
    });
    // Flowers grow larger toward the viewer.
    for (int i = 0; i < 260; ++i) {
        double t = Hash(i, 1, 9);
        double y = horizon + 2 + t * t * (h - horizon);
        double x = Hash(i, 2, 9) * w;
        double r = 0.6 + t * t * 5;
        Rgb col = i % 3 == 0 ? MakeRgb(230, 40, 40) : i % 3 == 1 ? MakeRgb(250, 210, 40) : MakeRgb(250, 250, 240);
        if (r > 2.2)
            Flower(c, x, y, r, col, MakeRgb(120, 80, 10), 5, Hash(i, 3, 9) * 6);
        else
            c.Fill(Circle(x, y, r), col);
    }
}

void CityAtNight(Canvas &c)
{
    double w = c.w(), h = c.h();
    c.Paint(Box(0, 0, w, h), [=](double x, double y) {
        Rgb sky = Mix(MakeRgb(5, 8, 30), MakeRgb(40, 30, 90), y / h);
        return Hash((int)x, (int)y, 11) > 0.993 ? kWhite : sky;
    });
    c.Paint(Circle(w * 0.75, h * 0.14, 7), [](double x, double y) { return MakeRgb(250, 245, 210); });
    double x = -2;
    for (int i = 0; x < w; ++i) {
        double bw = 8 + Hash(i, 0, 12) * 14, top = h * (0.3 + 0.35 * Hash(i, 1, 12));
        Rgb wall = Mix(MakeRgb(20, 22, 40), MakeRgb(45, 45, 70), Hash(i, 2, 12));
        c.Rect((int)x, (int)top, (int)(x + bw), (int)(h * 0.82), wall);
        for (int wy = (int)top + 3; wy < h * 0.8; wy += 4)
            for (int wx = (int)x + 2; wx < x + bw - 2; wx += 3)
                if (Hash(wx, wy, 13) > 0.45)
                    c.Rect(wx, wy, wx + 2, wy + 2, Mix(MakeRgb(255, 210, 90), MakeRgb(255, 250, 200), Hash(wx, wy, 14)));
        x += bw + 1;
    }
    // The river mirrors the lights.
    int top = (int)(h * 0.82);
    for (int y = top; y < h; ++y)
        for (int xx = 0; xx < w; ++xx) {
            int sy = 2 * top - y - 1 + (int)(Noise(xx * 0.3, y * 0.8, 15) * 3);
            c.Set(xx, y, Scale(c.Get(xx, std::max(0, sy)), 0.55));
        }
}

void Couple(Canvas &c)
{
    Greenery(c, 21);
    double w = c.w();
    Portrait(c, w * 0.34, 52, 15, MakeRgb(60, 40, 25), MakeRgb(40, 60, 120), false, 22);
    Portrait(c, w * 0.68, 58, 14, MakeRgb(120, 70, 30), MakeRgb(230, 230, 235), true, 23);
    for (int i = 0; i < 9; ++i) {
        double x = w * 0.5 + (Hash(i, 0, 24) - 0.5) * 34, y = 112 + (Hash(i, 1, 24) - 0.5) * 16;
        Rgb col = i % 3 == 0 ? MakeRgb(230, 60, 90) : i % 3 == 1 ? MakeRgb(250, 240, 245) : MakeRgb(250, 170, 40);
        Flower(c, x, y, 6, col, MakeRgb(240, 200, 40), 6, Hash(i, 2, 24) * 6);
    }
}

void ChildFace(Canvas &c)
{
    c.Paint(Box(0, 0, c.w(), c.h()), [](double x, double y) {
        return Mix(MakeRgb(250, 225, 170), MakeRgb(200, 150, 120), y / 146);
    });
    Portrait(c, c.w() / 2.0, 62, 32, MakeRgb(150, 95, 40), MakeRgb(230, 80, 60), false, 31);
}

void Woman(Canvas &c)
{
    c.Paint(Box(0, 0, c.w(), c.h()), [](double x, double y) {
        return Mix(MakeRgb(90, 110, 140), MakeRgb(200, 210, 220), std::hypot(x - 30, y - 30) / 150);
    });
    Portrait(c, c.w() / 2.0, 60, 24, MakeRgb(50, 30, 20), MakeRgb(110, 30, 50), true, 41);
}

}  // namespace

void DrawPhoto(Canvas &c, int id)
{
    switch (id) {
    case 5282: ChildFace(c); break;
    case 5283: FlowerField(c); break;
    case 5284: CityAtNight(c); break;
    case 5297: Woman(c); c.Map(Luma); break;
    default:  // 5281, 5285, 5286: the couple, in colour, sepia and grey
        Couple(c);
        if (id == 5285)
            c.Map(Sepia);
        if (id == 5286)
            c.Map(Luma);
        break;
    }
}

void DrawFlowers(Canvas &c, int id)
{
    // The same bouquet at both sizes: positions relative to the picture.
    Greenery(c, 51);
    double w = c.w(), h = c.h(), u = std::min(w, h);
    const Rgb kinds[3] = {MakeRgb(250, 215, 30), MakeRgb(220, 30, 40), MakeRgb(140, 60, 190)};
    for (int i = 0; i < 22; ++i) {
        double x = (0.08 + 0.84 * Hash(i, 0, 52)) * w, y = (0.08 + 0.84 * Hash(i, 1, 52)) * h;
        double r = u * (0.07 + 0.06 * Hash(i, 2, 52));
        Flower(c, x, y, r, kinds[i % 3], i % 3 == 0 ? MakeRgb(150, 80, 10) : MakeRgb(250, 220, 60), 5 + i % 3,
               Hash(i, 3, 52) * 6);
    }
}

void DrawSamplePage(Canvas &c, int id)
{
    bool grey = id == 2655 || id == 2661, portrait = c.h() > c.w();
    int w = c.w(), h = c.h();
    c.Rect(0, 0, w, h, kWhite);
    // Photograph of a flower.
    int px0 = 6, py0 = 6, px1 = portrait ? w - 6 : w / 2 - 2, py1 = portrait ? 44 : h - 26;
    Canvas photo(px1 - px0, py1 - py0, 0);
    Greenery(photo, 61);
    Flower(photo, photo.w() * 0.5, photo.h() * 0.5, std::min(photo.w(), photo.h()) * 0.42, MakeRgb(230, 50, 90),
           MakeRgb(250, 210, 40), 6, 0.3);
    c.Blit(photo, px0, py0);
    // Text lines beside or below the photograph.
    int tx0 = portrait ? 6 : w / 2 + 3, ty0 = portrait ? 48 : 6, tx1 = w - 6;
    for (int i = 0; i < 4; ++i)
        c.Rect(tx0, ty0 + i * 3, i == 3 ? (tx0 + tx1) / 2 : tx1, ty0 + i * 3 + 1, MakeRgb(60, 60, 60));
    // A table and a bar chart.
    int by = portrait ? 62 : 20;
    int tw = portrait ? (w - 14) / 2 : (tx1 - tx0), tx = tx0;
    for (int r = 0; r <= 4; ++r)
        c.Rect(tx, by + r * 5, tx + tw, by + r * 5 + 1, MakeRgb(90, 90, 90));
    for (int k = 0; k <= 3; ++k)
        c.Rect(tx + k * (tw - 1) / 3, by, tx + k * (tw - 1) / 3 + 1, by + 21, MakeRgb(90, 90, 90));
    c.Rect(tx + 1, by + 1, tx + tw - 1, by + 5, MakeRgb(200, 220, 250));
    int cx0 = portrait ? w / 2 + 3 : tx0, cy1 = portrait ? by + 21 : h - 6, cx1 = w - 6;
    int cy0 = portrait ? by : by + 26;
    const Rgb bars[4] = {MakeRgb(40, 90, 200), MakeRgb(220, 60, 40), MakeRgb(60, 170, 60), MakeRgb(240, 180, 30)};
    int bw = (cx1 - cx0 - 2) / 4;
    for (int k = 0; k < 4; ++k) {
        int top = cy1 - (cy1 - cy0) * (3 + k * 2 % 5) / 8;
        c.Rect(cx0 + 2 + k * bw, top, cx0 + 2 + k * bw + bw - 1, cy1, bars[k]);
    }
    c.Rect(cx0, cy0, cx0 + 1, cy1 + 1, kBlack);
    c.Rect(cx0, cy1, cx1, cy1 + 1, kBlack);
    if (portrait)
        for (int i = 0; i < 6; ++i)
            c.Rect(6, 90 + i * 3, i == 5 ? w / 2 : w - 6, 91 + i * 3, MakeRgb(60, 60, 60));
    if (grey)
        c.Map(Luma);
}

void DrawLogo(Canvas &c, int id)
{
    c.Rect(0, 0, c.w(), c.h(), kTeal);
    c.Paint(RoundBox(3, 3, 68, 48, 8), [](double x, double y) {
        return Mix(kWhite, MakeRgb(200, 215, 230), y / 51);
    });
    const Rgb inks[3] = {MakeRgb(0, 174, 239), MakeRgb(236, 0, 140), MakeRgb(255, 230, 0)};
    const double cx[3] = {17, 27, 22}, cy[3] = {19, 19, 28};
    for (int i = 0; i < 3; ++i)
        c.Fill(Circle(cx[i], cy[i], 8.5), inks[i]);
    c.Fill(Text("QV", 38, 14, 20, 3.2, 13), MakeRgb(20, 40, 90));
    c.Rect(10, 40, 61, 42, MakeRgb(20, 40, 90));
}

void DrawHueCircle(Canvas &c, int id)
{
    bool faded = id == 5294;
    c.Rect(0, 0, c.w(), c.h(), kLightGrey);
    const double cx = 75.5, cy = 75.5, r = 72;
    c.Fill(Circle(cx, cy, r + 1.2), MakeRgb(128, 128, 128));
    c.Paint(Circle(cx, cy, r), [=](double x, double y) {
        double a = std::atan2(-(y - cy), x - cx) / (2 * kPi);
        double s = std::min(1.0, std::hypot(x - cx, y - cy) / r);
        Rgb col = Hsv(a < 0 ? a + 1 : a, s, 1);
        return faded ? Mix(col, MakeRgb(160, 160, 160), 0.6) : col;
    });
}

}  // namespace qvres
