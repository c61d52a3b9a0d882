#pragma once

#include <QPointF>

#include <optional>

/// The square around a point within which a device counts as being at that point.
struct TargetBox {
    /// The radius as the map draws it, and how far the map reaches from its middle, in pixels.
    static constexpr int tg = 60;
    static constexpr QPointF reach{305, 190};

    struct Bearing {
        /// In whole metres. Near a corner of the box it exceeds the radius.
        double distance;
        bool inside;
        /// Where the device stands from the target, in pixels, pulled onto the map.
        QPointF offset;
    };

    /// Degrees and metres. Nothing for a point that is no number or a radius that is not positive.
    static std::optional<TargetBox> around(double lat, double lng, int rad);

    Bearing locate(double ALat, double ALng) const;

    double lat;
    double lng;
    int rad;
    /// Half the height and half the width, in degrees.
    double circleLat;
    double circleLng;
};
