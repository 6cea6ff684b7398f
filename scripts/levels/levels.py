"""The thirty-two levels of the campaign: sixteen story missions (mode 1) and sixteen rescue runs
(mode 2), each a flight plan with its features, and the level record the game reads.

Level i of both modes shares the tables the game indexes by level alone (the target distance
and the starting fuel), so the two routes of an index have the same length.
"""

import math

from campaign import offset, r1, vec

S = lambda length, y: ("s", length, y)  # noqa: E731
R = lambda deg, radius, y: ("t", deg, radius, y)  # noqa: E731  a right turn
L = lambda deg, radius, y: ("t", -deg, radius, y)  # noqa: E731  a left turn


def loop(direction, radius, legs, alts, wiggles=(), wiggle_radius=1300, wiggle_deg=20):
    """Straight legs joined by quarter turns of `radius` (direction +1 turns right), each leg at
    its altitude. A leg listed in `wiggles` has an S-bend in its middle."""
    ops = []
    for i, length in enumerate(legs):
        y = alts[min(i, len(alts) - 1)]
        if i in wiggles:
            bend = math.radians(wiggle_deg) * wiggle_radius * 4
            rest = max(length - bend * math.cos(math.radians(wiggle_deg)), 200) / 2
            ops.append(S(rest, y))
            ops += [("t", direction * wiggle_deg, wiggle_radius, y),
                    ("t", -2 * direction * wiggle_deg, wiggle_radius, y),
                    ("t", direction * wiggle_deg, wiggle_radius, y)]
            ops.append(S(rest, y))
        else:
            ops.append(S(length, y))
        if i + 1 < len(legs):
            ops.append(("t", 90 * direction, radius, alts[min(i + 1, len(alts) - 1)]))
    return ops


def mirrored(ops):
    return [op if op[0] == "s" else ("t", -op[1], op[2], op[3]) for op in ops]


# --- the length of each index (km): both modes' routes -----------------------------------------

KM = [10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 24, 26, 28, 30, 33]
FUEL = [40000, 40000, 40000, 40000, 38000, 38000, 36000, 36000, 35000, 34000, 33000, 32000,
        31000, 30000, 29000, 28000]

# --- the plans (mode 1; mode 2 flies most of them mirrored) -------------------------------------
# The last straight of each plan is stretched or shortened so that the route's length matches
# its index's target distance.

PLANS = [
    # 0: a hook to the west and down to the valley's south end.
    (161, [S(600, 90), L(90, 1100, 110), S(1000, 120), L(90, 1100, 120), S(1500, 110),
           L(60, 1200, 100), S(300, 100)]),
    # 1: east along the dunes, then south.
    (161, [R(90, 1200, 120), S(1100, 130), R(90, 1100, 130), S(2200, 120), R(60, 1200, 110),
           S(1300, 110)]),
    # 2: west over the town, south and back east under the airport.
    (161, [S(400, 110), L(90, 1100, 130), S(1200, 140), L(90, 1100, 140), S(2300, 130),
           L(90, 1100, 150), S(1200, 150)]),
    # 3: east along the ridge and down its far side.
    (161, [S(300, 130), R(90, 1100, 160), S(1000, 180), R(90, 1100, 200), S(2000, 210),
           R(90, 1100, 200), S(900, 190), L(45, 1200, 180), S(600, 180)]),
    # 4 and on: loops round the airport, growing.
    (161, loop(-1, 1100, [400, 1200, 3000, 1500], [100, 110, 90, 90])),
    (161, loop(1, 1100, [300, 1200, 3000, 2300], [90, 100, 100, 90], wiggles=(2,))),
    (161, loop(-1, 1100, [300, 1200, 3300, 3000], [160, 170, 160, 150], wiggles=(2,))),
    (161, loop(1, 1100, [300, 1200, 3200, 3000, 500], [140, 150, 150, 150, 160],
               wiggles=(3,))),
    (161, loop(-1, 1100, [300, 1200, 3200, 3400, 900], [150, 170, 160, 150, 160],
               wiggles=(2, 3))),
    (161, loop(1, 1100, [300, 1200, 3300, 3400, 1700], [120, 130, 130, 130, 140],
               wiggles=(2, 3))),
    (161, loop(-1, 1100, [300, 1200, 3300, 3400, 3000], [160, 170, 170, 170, 190],
               wiggles=(2, 3, 4))),
    (201, loop(1, 1200, [700, 2000, 4300, 4400, 2400], [200, 230, 250, 230, 220],
               wiggles=(2, 3))),
    (201, loop(-1, 1200, [700, 2000, 4800, 4800, 3200], [190, 200, 210, 200, 210],
               wiggles=(2, 3, 4))),
    (201, loop(1, 1200, [700, 2000, 5300, 5400, 4000], [200, 230, 240, 230, 220],
               wiggles=(2, 3, 4))),
    (201, loop(-1, 1200, [900, 2000, 5500, 6000, 4600], [160, 170, 180, 170, 170],
               wiggles=(2, 3, 4))),
    (201, loop(1, 1200, [1100, 2000, 5700, 6400, 4800, 1500], [150, 160, 170, 160, 160, 170],
               wiggles=(2, 3, 4))),
]

# --- the ground of each environment ------------------------------------------------------------

GREEN = {"shape": "hills", "height": 170, "base": -30, "color": [0.33, 0.55, 0.27],
         "pattern": "grass", "secondColor": [0.26, 0.45, 0.2], "roughness": 0.4}
DUNES = {"shape": "dunes", "height": 90, "base": -10, "color": [0.86, 0.72, 0.48],
         "pattern": "sand", "secondColor": [0.76, 0.6, 0.38]}
CANYON = {"shape": "mountains", "height": 260, "base": -30, "color": [0.86, 0.72, 0.48],
          "pattern": "sand", "secondColor": [0.76, 0.6, 0.38]}
CITY = {"shape": "hills", "height": 70, "base": -15, "color": [0.42, 0.5, 0.36],
        "pattern": "grass", "secondColor": [0.36, 0.4, 0.33], "roughness": 0.3}
SNOW = {"shape": "mountains", "height": 420, "base": -40, "color": [0.93, 0.95, 0.98],
        "pattern": "snow", "secondColor": [0.78, 0.82, 0.9]}

SKY = {"green": [0.45, 0.68, 0.95], "desert": [0.85, 0.72, 0.5], "city": [0.45, 0.5, 0.6],
       "snow": [0.7, 0.8, 0.92]}
STORM_SKY = {"green": [0.5, 0.6, 0.72], "desert": [0.8, 0.68, 0.5], "city": [0.38, 0.42, 0.5],
             "snow": [0.62, 0.7, 0.8]}
TOWER_COLOURS = [[0.45, 0.5, 0.55], [0.7, 0.72, 0.75], [0.8, 0.75, 0.65], [0.55, 0.6, 0.68]]


def terrain(base, seed, **changes):
    t = dict(base)
    t["seed"] = seed
    t.update(changes)
    return t


# --- features made of several objects ----------------------------------------------------------

def lessons_first(b):
    """The first level's lessons: the race slider on the runway, the climb stop and the boost."""
    b.add({"type": "lesson", "name": "ArrowLesson", "lesson": "arrows", "volumes": [
        {"name": "RaceHint", "position": [0, 10, -340], "size": [80, 40, 160],
         "call": "gameManager.startRaceTut", "group": "down"},
        {"name": "TutorialPoint", "position": [0, 40, 500], "size": [400, 300, 20],
         "tag": "tutorialpoint", "group": "down"}]})
    boost_lesson(b)


def boost_lesson(b):
    b.add({"type": "lesson", "name": "BoostLesson", "lesson": "boost", "volumes": [
        {"name": "BoostStop", "position": [0, 49, 960], "size": [300, 250, 20], "tag": "boost"}]})


def lessons_arrows(b):
    """The second level's arrow lessons, along its first turn."""
    def on_route(name, frac_s, tag=None, call=None, group="down"):
        p, yaw = b.along(frac_s)
        v = {"name": name, "position": vec(p), "size": [400, 300, 20], "rotation": [0, r1(yaw), 0],
             "group": group}
        if tag:
            v["tag"] = tag
        if call:
            v["call"] = call
        return v
    b.add({"type": "lesson", "name": "ArrowLesson", "lesson": "arrows", "volumes": [
        {"name": "UpArrowHint", "position": [0, 10, -340], "size": [80, 40, 160],
         "call": "gameManager.startUpArrowTut", "group": "down"},
        {"name": "TutorialPoint", "position": [0, 40, 450], "size": [400, 300, 20],
         "tag": "tutorialpoint", "group": "down"},
        {"name": "MoveDown1", "position": [0, 50, 700], "size": [400, 300, 20],
         "tag": "movedown1", "group": "down"},
        on_route("TurnHint", 170, call="gameManager.startRightLeftArrowTut", group="left"),
        on_route("MoveLeft", 420, tag="moveleft", group="left"),
        on_route("MoveRight", 1230, tag="moveright", group="right"),
        on_route("MoveDownT", 2050, tag="movedownt"),
        on_route("RaceLowHint", 2850, call="gameManager.RaceLowTut")]})
    boost_lesson(b)


def lessons_fuel(b):
    b.add({"type": "lesson", "name": "FuelLesson", "lesson": "fuel", "volumes": [
        {"name": "FuelGuide", "position": [0, 45, 800], "size": [300, 250, 20], "tag": "FeulGuide"},
        {"name": "FuelGuideStop", "position": [0, 45, 800], "size": [300, 250, 20],
         "call": "UITutorial.FeulguideActive"}]})
    b.add({"type": "volume", "name": "FuelStop", "tag": "Fuel", "position": [0, 50, 900],
           "size": [140, 120, 30]})


def lesson_end(first, second, frac=0.12):
    def place(b):
        p, yaw = b.along(b.at_fraction(frac))
        b.add({"type": "lessonend", "name": "LessonsOver", "position": vec(p),
               "rotation": [0, r1(yaw), 0], "size": [500, 400, 40],
               "hide": [{"name": first}, {"name": second}]})
    return place


def boarding(b):
    """Passengers walking to the airliner on the apron and climbing its two ladders."""
    b.add({"type": "prop", "name": "Airliner", "shape": "box", "position": [-110, 4.2, -228],
           "size": [6, 5, 34], "color": [0.92, 0.93, 0.95], "pattern": "panels"})
    b.add({"type": "ladder", "name": "LadderRear", "position": [-110, -0.3, -250], "height": 4,
           "rotation": [0, 0, 0]})
    b.add({"type": "ladder", "name": "LadderSide", "position": [-122, -0.3, -228], "height": 4,
           "width": 3, "rotation": [0, 90, 0]})
    b.add({"type": "volume", "name": "TurnPoint", "tag": "turnPoint", "position": [-128, 1, -226.5],
           "size": [3, 3, 3]})
    b.add({"type": "passengerreset", "name": "Passengers"})
    for i, (x, z, color, turns) in enumerate([(-110, -272, [0.2, 0.45, 0.85], False),
                                              (-110, -276, [0.85, 0.3, 0.2], False),
                                              (-110, -280, [0.25, 0.7, 0.3], False),
                                              (-128, -262, [0.8, 0.7, 0.2], True)]):
        p = {"type": "passenger", "name": f"Passenger{i + 1}", "position": [x, -0.3, z],
             "color": color, "reset": "Passengers"}
        if turns:
            p["turns"] = True
        b.add(p)


def traffic(x, z0, count, speed=0.08):
    def place(b):
        colours = [[0.8, 0.2, 0.2], [0.2, 0.4, 0.8], [0.9, 0.8, 0.2], [0.9, 0.9, 0.9],
                   [0.3, 0.3, 0.3]]
        for i in range(count):
            b.add({"type": "car", "name": f"Car{i + 1}", "position": [x + (i % 2) * 8, -0.3,
                                                                      z0 + i * 70],
                   "speed": speed, "color": colours[i % len(colours)]})
    return place


def city_blocks(spans, heights=(60, 90, 120, 150, 180), lateral=(190, 300), every=420):
    def place(b):
        for i, (f0, f1) in enumerate(spans):
            b.towers_along(b.at_fraction(f0), b.at_fraction(f1), every, lateral, list(heights),
                           TOWER_COLOURS, seed=i * 5 + 1)
    return place


def side_rect(b, f0, f1, side, near, far):
    """The rectangle beside the route between two fractions of its plan, from `near` to `far`
    metres to its `side` (+1 right, -1 left; a negative `near` reaches under the route). The
    stretch must be a straight leg along an axis."""
    p0, yaw = b.along(b.at_fraction(f0))
    p1, _ = b.along(b.at_fraction(f1))
    a = offset(p0, math.radians(yaw), side * near)
    c = offset(p1, math.radians(yaw), side * far)
    return (min(a[0], c[0]), min(a[2], c[2]), max(a[0], c[0]), max(a[2], c[2]))


def coast(f0, f1, side, near=-150, far=1500, lighthouse=None, name="Sea"):
    """A sea beside the route between two fractions of it (see side_rect), and a lighthouse on
    the shore at (fraction, metres from the route)."""
    def place(b):
        b.sea(name, *side_rect(b, f0, f1, side, near, far))
        if lighthouse:
            f, lateral = lighthouse
            p, _ = b.along(b.at_fraction(f), lateral=lateral)
            ground = b.ground_pad(p[0], p[2], (60, 60), height=6.0, margin=120)
            b.add({"type": "lighthouse", "name": "Lighthouse", "position": [r1(p[0]), ground,
                                                                           r1(p[2])],
                   "height": 34})
    return place


def harbour(f0, f1, side, wheel, banners=()):
    """A harbour basin beside the route (see side_rect; the route flies over its quay), a big
    wheel on the quay and banners along it, each at (fraction, metres from the route)."""
    def place(b):
        b.sea("Harbour", *side_rect(b, f0, f1, side, -200, 1400))
        f, lateral = wheel
        p, yaw = b.along(b.at_fraction(f), lateral=lateral)
        ground = b.ground_pad(p[0], p[2], (90, 90), height=2.0, margin=100)
        b.add({"type": "ferriswheel", "name": "BigWheel", "position": [r1(p[0]), ground, r1(p[2])],
               "rotation": [0, r1(yaw), 0], "diameter": 60})
        for i, (bf, blat) in enumerate(banners):
            q, byaw = b.along(b.at_fraction(bf), lateral=blat)
            g = b.ground_pad(q[0], q[2], (60, 30), height=2.0, margin=80)
            b.add({"type": "banner", "name": f"Banner{i + 1}", "position": [r1(q[0]), g, r1(q[2])],
                   "rotation": [0, r1(byaw), 0], "size": [40, 8]})
    return place


def fires(points, smoke=True):
    """Signal fires on their pads at (fraction, metres from the route), and with `smoke` a plume
    of smoke above each that faces the camera."""
    def place(b):
        for i, (f, lateral) in enumerate(points):
            p, _ = b.along(b.at_fraction(f), lateral=lateral)
            x, z = r1(p[0]), r1(p[2])
            ground = b.ground_pad(x, z, (60, 60), margin=120)
            b.add({"type": "signalfire", "name": f"SignalFire{i + 1}", "position": [x, ground, z],
                   "size": 8})
            if smoke:
                b.add({"type": "billboard", "name": f"Smoke{i + 1}",
                       "position": [x, r1(ground + 45), z], "size": [60, 70],
                       "color": [0.35, 0.35, 0.38, 0.55], "pattern": "soft"})
    return place


def windmills(points):
    """Wind turbines at (fraction, metres from the route, heading)."""
    def place(b):
        for i, (f, lateral, yaw) in enumerate(points):
            p, _ = b.along(b.at_fraction(f), lateral=lateral)
            x, z = r1(p[0]), r1(p[2])
            ground = b.ground_pad(x, z, (40, 40), margin=100)
            b.add({"type": "windmill", "name": f"Windmill{i + 1}", "position": [x, ground, z],
                   "rotation": [0, yaw, 0]})
    return place


def clouds(fracs, lateral=260, up=120):
    """Clouds beside the route that always face the camera."""
    def place(b):
        for i, f in enumerate(fracs):
            side = 1 if i % 2 == 0 else -1
            p, _ = b.along(b.at_fraction(f), lateral=side * lateral, up=up)
            b.add({"type": "billboard", "name": f"Cloud{i + 1}", "position": vec(p),
                   "size": [180, 80]})
    return place


def road(x, z0, z1, height=None):
    """A long level strip for traffic to drive on."""
    def place(b):
        b.ground_pad(x, (z0 + z1) * 0.5, (60, abs(z1 - z0)), height=height, margin=150)
    return place


# The flood village of the rescue mode's fifth level lies on its route at this fraction of the
# plan: roofs in the flood, and the crates its supply drop lets fall. Its closing cut-scene's
# cameras stand round it (FLOOD_VILLAGE in content/gameplay/CutScenesRescue.cpp, which
# make_levels.py --report prints).
FLOOD_AT = 0.55


def flood_village(b):
    p, _ = b.along(b.at_fraction(FLOOD_AT))
    x, z = r1(p[0]), r1(p[2])
    b.village = (x, z)
    b.sea("Flood", x - 500, z - 450, x + 500, z + 450, margin=250)
    for i, (dx, dz, w, d) in enumerate([(-120, -60, 40, 30), (-30, 40, 50, 40), (80, -20, 40, 40),
                                        (150, 90, 30, 30), (-160, 120, 40, 30)]):
        b.pad(x + dx, z + dz, -6.0, (w + 10, d + 10), 40)
        b.add({"type": "building", "name": f"House{i + 1}", "position": [x + dx, -6.0, z + dz],
               "size": [w, 16, d], "color": [0.78, 0.68, 0.55], "pattern": "bricks"})
    for i, (dx, dz) in enumerate([(-120, -60), (-30, 40), (80, -20), (20, -140), (-60, 180),
                                  (160, 40)]):
        b.add({"type": "supplycrate", "name": f"Crate{i + 1}",
               "position": [x + dx, 190.0, z + dz], "active": False})
    b.add({"type": "boxzone", "name": "DropZone", "position": [x, 121.0, z],
           "size": [1200, 240, 1200]})
    # The drop goes as the plane comes up to the village.
    p, yaw = b.along(b.at_fraction(FLOOD_AT) - 900)
    b.add({"type": "activator", "name": "DropRelease", "position": vec(p),
           "rotation": [0, r1(yaw), 0], "size": [400, 300, 40],
           "show": [{"name": f"Crate{i + 1}"} for i in range(6)]})


# The air show's parked display of the player's plane, in front of the airport's hangar; the
# finale's closing cut-scene looks at it.
PARKED_PLANE = (55.0, -95.0, 270.0)


def air_show(b):
    x, z, yaw = PARKED_PLANE
    b.add({"type": "parkedplanes", "name": "OnShow", "position": [x, 0.0, z],
           "rotation": [0, yaw, 0]})
    for i, (bx, bz, byaw) in enumerate([(-60, -420, 0), (-60, 300, 0), (130, 520, 90)]):
        b.add({"type": "banner", "name": f"Banner{i + 1}", "position": [bx, 0.0, bz],
               "rotation": [0, byaw, 0], "size": [36, 7], "color": [0.15, 0.35, 0.85],
               "secondColor": [0.98, 0.85, 0.2]})
    # Balloons over the last legs and one beside the finish, whose basket the closing shot rides.
    fx, fy, fz = b.finish_pos
    fyaw = math.radians(b.finish_yaw)
    colours = [[0.9, 0.25, 0.2], [0.2, 0.5, 0.9], [0.95, 0.75, 0.15], [0.3, 0.75, 0.35]]
    for i, f in enumerate((0.86, 0.9, 0.94)):
        p, _ = b.along(b.at_fraction(f), lateral=(-1) ** i * 230, up=-30)
        b.add({"type": "balloon", "name": f"Balloon{i + 1}", "position": vec(p),
               "color": colours[i]})
    p = offset((fx, fy, fz), fyaw, -70.0, 60.0, -10.0)
    b.add({"type": "balloon", "name": "BalloonCam", "position": vec(p), "color": colours[3]})
    # The in-air win: through the gate, the plane climbs away under a fixed camera.
    cam = offset((fx, fy, fz), fyaw, 90.0, 260.0, 10.0)
    b.add({"type": "inairwin", "name": "AirShowWin", "position": vec(cam)})
    b.add({"type": "activator", "name": "ShowEnding", "position": vec((fx, fy, fz)),
           "rotation": [0, r1(b.finish_yaw), 0], "size": [150, 100, 30],
           "show": [{"name": "AirShowWin"}]})


# --- the levels -------------------------------------------------------------------------------
# Each: its name, environment, ground, rings, features and the words of its level record. The
# cut-scene lengths are seconds, for the shots of content/gameplay/CutScenesStory.cpp (mode 1)
# and CutScenesRescue.cpp (mode 2).

STORY = [
    dict(name="Valley Hop", env="green", terrain=terrain(GREEN, 11), ringRadius=30,
         cash=[0.3, 0.75], boost=[0.5],
         extras=[lessons_first, lesson_end("ArrowLesson", "BoostLesson")],
         objective="Take off from the valley airfield and fly the rings along the valley to the "
                   "finish gate: {km} km.",
         opening=[7.5], closing=[4.5]),
    dict(name="Dune Crossing", env="desert", terrain=terrain(DUNES, 7), boostChain=True, ringRadius=30,
         cash=[0.4], boost=[0.6], military_music=True, extras=[lessons_arrows],
         objective="Deliver the cargo plane across the dunes to the desert base: {km} km of "
                   "rings, then the finish gate.",
         opening=[8.0], closing=[4.5]),
    dict(name="City Lights", env="city", terrain=terrain(CITY, 23), ringRadius=28, rainy=True,
         cash=[0.35], boost=[0.55], storms=[0.45], rain=(0.4, 0.85),
         extras=[boost_lesson, city_blocks([(0.05, 0.4), (0.6, 0.95)]), traffic(300, -820, 4)],
         objective="The city airport is short of pilots. Follow the rings over the skyline and "
                   "through the storm to the finish gate: {km} km.",
         opening=[7.5], closing=[4.5, 4.0]),
    dict(name="Snow Ridge", env="snow", terrain=terrain(SNOW, 5), boostChain=True, ringRadius=28, burning=True,
         fuelburn=True, fuel=[0.55], cash=[0.25],
         extras=[lessons_fuel],
         objective="Your engine is on fire and the tank is leaking! Nurse the plane along the "
                   "ridge, refuel at the green depot halfway and reach the finish gate: {km} km.",
         opening=[6.5, 4.5], closing=[7.0]),
    dict(name="Lighthouse Coast", env="green", terrain=terrain(GREEN, 13, height=140), ringRadius=27,
         rainy=True, rain=(0.05, 0.6), cash=[0.4, 0.8], boost=[0.3, 0.7],
         extras=[coast(0.38, 0.69, 1, far=800, lighthouse=(0.5, -260))],
         objective="Fly the coast road past the lighthouse, out over the sea and home along the "
                   "beach: {km} km of rings.",
         opening=[7.5], closing=[5.0]),
    dict(name="The Old Cub", env="green", terrain=terrain(GREEN, 17, height=150), ringRadius=26,
         cash=[0.5], boost=[0.2, 0.8],
         extras=[windmills([(0.2, 350, 200), (0.22, 420, 200), (0.75, -350, 20)])],
         objective="The old Cub flies again. Take her low over the farms, round the wind farm and "
                   "back to the finish gate: {km} km.",
         opening=[8.0], closing=[5.0]),
    dict(name="Canyon Sprint", env="desert", terrain=terrain(CANYON, 19), ringRadius=25,
         deadline=True, cash=[0.5], boost=[0.25, 0.75],
         objective="Race the clock through the canyon: every ring to the finish gate before the "
                   "time runs out, {km} km.",
         opening=[7.5], closing=[5.0]),
    dict(name="Restricted Airspace", env="desert", terrain=terrain(DUNES, 29), ringRadius=24,
         military_music=True, restricted=[(2, 420, 380), (4, 420, 380)], military=0.35,
         warnings=[0.36], cash=[0.6], boost=[0.45],
         objective="The air force has closed two zones along the route. Keep out of the red "
                   "areas, fly every ring and reach the finish gate: {km} km.",
         opening=[8.0], closing=[5.0]),
    dict(name="Storm Over the City", env="city", terrain=terrain(CITY, 31), boostChain=True, ringRadius=23,
         rainy=True, storms=[0.2, 0.6], rain=(0.0, None), cash=[0.45], boost=[0.3, 0.7],
         extras=[city_blocks([(0.05, 0.3), (0.45, 0.7), (0.8, 0.95)]), traffic(300, -820, 5)],
         objective="A storm sits over the city. Fly the rings between the towers through the "
                   "lightning to the finish gate: {km} km.",
         opening=[6.5, 5.0], closing=[5.0]),
    dict(name="Harbour Lights", env="city", terrain=terrain(CITY, 37), ringRadius=22,
         cash=[0.3, 0.7], boost=[0.5],
         extras=[harbour(0.55, 0.76, -1, (0.66, 300), banners=[(0.6, 260), (0.72, 260)]),
                 city_blocks([(0.05, 0.25), (0.75, 0.95)])],
         objective="Fly the harbour run: over the docks, round the big wheel on the quay and out "
                   "along the sea wall to the finish gate: {km} km.",
         opening=[7.5], closing=[5.0]),
    dict(name="Rush Hour", env="city", terrain=terrain(CITY, 41), ringRadius=21, deadline=True,
         fuelburn=True, fuel=[0.5], rainy=True, rain=(0.1, 0.9), cash=[0.35], boost=[0.2, 0.8],
         extras=[city_blocks([(0.05, 0.35), (0.5, 0.95)]), traffic(300, -840, 5, 0.1)],
         objective="Rush hour: beat the clock across the city on half a tank. Refuel at the "
                   "green depot halfway and make the finish gate: {km} km.",
         opening=[7.5], closing=[5.0]),
    dict(name="Glacier Survey", env="snow", terrain=terrain(SNOW, 43), ringRadius=21,
         fuelburn=True, fuel=[0.33, 0.66], cash=[0.5], boost=[0.15, 0.85],
         objective="Survey the glacier for the research station: {km} km of rings, with two fuel "
                   "depots on the ice. Miss one and the tank runs dry.",
         opening=[7.5], closing=[5.0]),
    dict(name="Medicine Run", env="snow", terrain=terrain(SNOW, 47, height=380), ringRadius=20,
         deadline=True, rainy=True, rain=(0.3, 0.8), cash=[0.4], boost=[0.6],
         objective="Only the old Cub can land at the mountain clinic. Carry the medicine over the "
                   "passes before the time runs out: {km} km.",
         opening=[8.0], closing=[5.5]),
    dict(name="Blizzard", env="snow", terrain=terrain(SNOW, 53), ringRadius=19, burning=True,
         rainy=True, storms=[0.15, 0.5, 0.8], rain=(0.1, None), cash=[0.3], boost=[0.4, 0.7],
         objective="A blizzard, a burning engine and {km} km of mountains between you and home. "
                   "Fly every ring and bring her in.",
         opening=[7.0], closing=[5.5]),
    dict(name="The Long Haul", env="desert", terrain=terrain(CANYON, 59), ringRadius=18,
         deadline=True, fuelburn=True, fuel=[0.3, 0.62], military_music=True,
         restricted=[(3, 430, 400)], warnings=[0.45], cash=[0.5], boost=[0.2, 0.8],
         objective="The long haul: {km} km across the desert against the clock, two fuel depots, "
                   "and a closed military zone to fly around.",
         opening=[8.0], closing=[5.5]),
    dict(name="The Air Show", env="green", terrain=terrain(GREEN, 61), ringRadius=17,
         cash=[0.25, 0.65], boost=[0.1, 0.4, 0.7],
         extras=[clouds([0.08, 0.18, 0.3, 0.42, 0.55, 0.68, 0.8]), air_show],
         objective="The air show! Fly the display route, {km} km of rings under the crowd's eyes, "
                   "and climb away through the finish gate.",
         opening=[7.5, 5.0], closing=[6.0, 5.0]),
]

RESCUE = [
    dict(name="Green Coast", env="green", terrain=terrain(GREEN, 31, height=150), ringRadius=30,
         rainy=True, rain=(0.3, 0.8), passenger_music=True, cash=[0.4],
         extras=[boarding, coast(0.58, 0.84, -1, far=900, lighthouse=(0.7, 260))],
         objective="Rescue run along the green coast: {km} km of checkpoints over the sea cliffs, "
                   "then the finish gate.",
         closing=[5.0]),
    dict(name="Canyon Run", env="desert", terrain=terrain(CANYON, 67), boostChain=True, ringRadius=29,
         deadline=True, cash=[0.3, 0.7],
         extras=[fires([(0.55, -250), (0.72, 250)])],
         objective="Climbers are stranded in the canyon. Follow their signal fires through the "
                   "checkpoints and reach them before dark: {km} km.",
         closing=[5.0]),
    dict(name="Harbour Loop", env="city", terrain=terrain(CITY, 71), ringRadius=28,
         passenger_music=True, cash=[0.5],
         extras=[boarding, harbour(0.5, 0.72, -1, (0.6, 300), banners=[(0.55, 260), (0.66, 260)]),
                 city_blocks([(0.05, 0.3)])],
         objective="Fly the checkpoints of the harbour loop and bring the passengers home: {km} "
                   "km round the docks and the big wheel.",
         closing=[5.0]),
    dict(name="Glacier Pass", env="snow", terrain=terrain(SNOW, 29, height=400), boostChain=True, ringRadius=27,
         fuelburn=True, fuelBetween=(3, 4), fuel=[0.62], cash=[0.45],
         objective="Cross the glacier pass: {km} km. The tank runs low after the third "
                   "checkpoint: refuel at the depot before the fourth, and again on the ice.",
         closing=[5.0]),
    dict(name="Flood Watch", env="green", terrain=terrain(GREEN, 73, height=140), ringRadius=26,
         rainy=True, rain=(0.0, 0.7), cash=[0.5], boost=[0.3],
         extras=[flood_village],
         objective="The river has flooded the village. Fly the checkpoints, drop the supply "
                   "crates over the roofs and reach the finish gate: {km} km.",
         closing=[9.0]),
    dict(name="Forest Fire", env="green", terrain=terrain(GREEN, 79), ringRadius=25,
         cash=[0.4], boost=[0.6],
         extras=[fires([(0.2, 300), (0.5, -300), (0.85, 300)]),
                 clouds([0.2, 0.5, 0.75], lateral=300, up=60)],
         objective="Fires in the forest! Guide the water bombers along the smoke: {km} km of "
                   "checkpoints past the fires to the finish gate.",
         closing=[5.0]),
    dict(name="Air Ambulance", env="city", terrain=terrain(CITY, 83), ringRadius=24,
         deadline=True, cash=[0.5], boost=[0.3, 0.7],
         extras=[city_blocks([(0.05, 0.35), (0.55, 0.9)]), traffic(-300, -820, 4)],
         objective="An air ambulance call: {km} km across the city to the hospital pad. Every "
                   "checkpoint, and beat the clock.",
         closing=[5.0]),
    dict(name="Avalanche Search", env="snow", terrain=terrain(SNOW, 89), boostChain=True, ringRadius=23,
         storms=[0.4], rainy=True, rain=(0.35, 0.75), cash=[0.55], boost=[0.2],
         extras=[fires([(0.45, 250), (0.82, -250)])],
         objective="An avalanche has buried the mountain road. Search the slopes for the signal "
                   "fires: {km} km of checkpoints.",
         closing=[5.0]),
    dict(name="Border Patrol", env="desert", terrain=terrain(DUNES, 97), ringRadius=22,
         military_music=True, restricted=[(2, 420, 380), (4, 420, 380)], military=0.3,
         warnings=[0.31], cash=[0.5], boost=[0.7],
         objective="Patrol the border: {km} km of checkpoints along the fence. Never cross into "
                   "the red zones.",
         closing=[5.0]),
    dict(name="Island Hopper", env="green", terrain=terrain(GREEN, 101, height=130),
         ringRadius=22, passenger_music=True, cash=[0.35, 0.7], boost=[0.5],
         extras=[coast(0.25, 0.48, 1, far=600, lighthouse=(0.36, -260)),
                 coast(0.85, 0.98, 1, far=1200, name="SeaEast")],
         objective="Hop the islands: {km} km of checkpoints over the straits, with a ferry's "
                   "passengers waiting at the far lighthouse.",
         closing=[5.0]),
    dict(name="Storm Rescue", env="city", terrain=terrain(CITY, 103), ringRadius=21,
         rainy=True, storms=[0.3, 0.7], rain=(0.0, None), cash=[0.5], boost=[0.2, 0.8],
         extras=[city_blocks([(0.05, 0.3), (0.6, 0.9)]), traffic(-300, -840, 5)],
         objective="The storm has cut the bridges. Fly the stranded commuters' checkpoints "
                   "through the lightning: {km} km.",
         closing=[5.0]),
    dict(name="Ice Station", env="snow", terrain=terrain(SNOW, 107), ringRadius=20,
         deadline=True, fuelburn=True, fuel=[0.3, 0.65], cash=[0.5], boost=[0.15],
         objective="The ice station's heating has failed. {km} km to reach them in time, with "
                   "two fuel depots on the way.",
         closing=[5.5]),
    dict(name="Desert Convoy", env="desert", terrain=terrain(DUNES, 109), ringRadius=20,
         deadline=True, cash=[0.4], boost=[0.6],
         extras=[road(-3300, -3600, -600, 0.0), traffic(-3300, -3500, 6, 0.1)],
         objective="Escort the water convoy across the dunes: {km} km of checkpoints before the "
                   "trucks reach the wells.",
         closing=[5.5]),
    dict(name="Skyline Relay", env="city", terrain=terrain(CITY, 113), ringRadius=19,
         cash=[0.3, 0.6], boost=[0.4, 0.8],
         extras=[city_blocks([(0.05, 0.3), (0.35, 0.6), (0.65, 0.95)], lateral=(170, 260),
                             every=360)],
         objective="Relay the blood samples across the skyline: {km} km of tight checkpoints "
                   "between the towers.",
         closing=[5.5]),
    dict(name="Oasis Lifeline", env="desert", terrain=terrain(CANYON, 127), ringRadius=18,
         fuelburn=True, fuel=[0.3, 0.62], military_music=True, restricted=[(3, 430, 400)],
         warnings=[0.44], cash=[0.5], boost=[0.2, 0.8],
         objective="The oasis is cut off: {km} km of checkpoints, two fuel depots, and a "
                   "military zone in the way.",
         closing=[5.5]),
    dict(name="Summit Rescue", env="snow", terrain=terrain(SNOW, 131), ringRadius=16,
         deadline=True, storms=[0.25, 0.6], rainy=True, rain=(0.2, None), cash=[0.5],
         boost=[0.35, 0.75], extras=[fires([(0.9, -260)])],
         objective="The summit team is caught in the storm. {km} km of checkpoints to the top "
                   "of the world, against the clock.",
         closing=[6.0]),
]
