#pragma once

class IRemoteConfigManager;

/// Copies the remote values into the tables, records and models that use them. The save records must be loaded.
void ApplyRemoteValues(const IRemoteConfigManager& remote);
