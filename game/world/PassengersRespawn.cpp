/*
 * Uses marker objects as storage for the passengers' starting poses: starting writes them,
 * disabling reads them back, matched by index.
 */
#include "game/world/PassengersRespawn.h"

namespace game {

void PassengersRespawn::inspect(engine::Inspector<PassengersRespawn>& t) {
    t.field("PassengerPos", &PassengersRespawn::PassengerPos)
        .field("Passenger", &PassengersRespawn::Passenger);
}

void PassengersRespawn::start() {
    for (std::size_t i = 0; i < Passenger.size(); ++i) {
        const engine::Transform& from = Passenger[i]->transform();
        // Overwrites the pose the marker had in the scene. The checked at() throws when there are
        // fewer markers than passengers.
        engine::Transform& marker = PassengerPos.at(i)->transform();
        marker.setPosition(from.position());
        marker.setRotation(from.rotation());
    }
}

void PassengersRespawn::onDisable() {
    for (std::size_t i = 0; i < Passenger.size(); ++i) {
        engine::GameObject* passenger = Passenger[i].get();
        // Skipping one keeps the indices of the others matched.
        if (!passenger) continue;
        const engine::Transform& marker = PassengerPos.at(i)->transform();
        passenger->transform().setPosition(marker.position());
        passenger->transform().setRotation(marker.rotation());
    }
}

}  // namespace game
